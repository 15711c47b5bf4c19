#pragma once
// The one table of how each level is won through touches alone, and of a wrong attempt that must not win it. A test
// that plays the whole game implements LevelPlay over its own game and runs the same steps.
#include <functional>
#include <string>
#include <vector>

#include "LevelPlay.h"

namespace Tests {

/// One stretch of touches and waits; a solution is a list of them, so a restart can come between any two.
using Step = std::function<void(LevelPlay&)>;

struct LevelSolution {
  /// The level template's number (1 to 12), as in "Level 7".
  int level;
  std::string summary;
  /// Touches that win the level: its elevator opens, or its goal signals the win, soon after the last.
  std::vector<Step> win;
  /// Touches that look like an attempt but do not win, and after which `win` still wins.
  std::vector<Step> wrong;
};

/// The twelve levels, in order.
const std::vector<LevelSolution>& LevelSolutions();
/// The entry for a level template's number.
const LevelSolution& SolutionFor(int level);

}  // namespace Tests
