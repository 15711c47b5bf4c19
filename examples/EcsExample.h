#pragma once
#include "examples/LogPrinter.h"

namespace Examples {

/// Plays the scene of the entity-component-system framework for a few seconds of game time.
void RunEcsExample(LogPrinter& printer);

}  // namespace Examples
