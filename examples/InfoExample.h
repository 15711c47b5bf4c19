#pragma once
#include "examples/LogPrinter.h"

namespace Examples {

/// Plays the scene of the info/system framework for a few seconds of game time.
void RunInfoExample(LogPrinter& printer);

}  // namespace Examples
