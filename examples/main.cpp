// Runs the example scenes of the two component frameworks without a window, and prints their log.
#include "examples/EcsExample.h"
#include "examples/InfoExample.h"

int main() {
  Examples::LogPrinter printer;
  Examples::RunEcsExample(printer);
  Examples::RunInfoExample(printer);
  return 0;
}
