// An empty window: cleared, shown, then kept open for a second with its events polled at 60 frames a second.
// Prints when its first picture was shown and its peak memory.
#include <chrono>
#include <thread>

#include "Measure.h"
#include "PlainWindow.h"

int main(int argc, char** argv) {
  const int width = argc > 2 ? std::atoi(argv[1]) : 540, height = argc > 2 ? std::atoi(argv[2]) : 960;
  Bench::PlainWindow window(width, height);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  window.Swap();
  Bench::Report("first-picture", Bench::WallSeconds());
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(1);
  while (std::chrono::steady_clock::now() < end && window.PollEvents()) {
    glClear(GL_COLOR_BUFFER_BIT);
    window.Swap();
    std::this_thread::sleep_for(std::chrono::milliseconds(16));
  }
  Bench::Report("peak-memory-kib", static_cast<double>(Bench::PeakMemoryKiB()));
  return 0;
}
