// Each level won through touches alone, a wrong attempt that leaves it winnable, a restart at every step of a
// solution, and one run from level 1 into the repeat after level 12. The levels are driven through the game's
// managers, with a stand-in tray that gives and takes tokens as the game screen does.
#include <gtest/gtest.h>

#include <cstdint>

#include "../mechanics/MechanicsGame.h"
#include "LevelSolutions.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/graphics/WorldText.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/tap/CColorChanger.h"

namespace Tests {

namespace {

// With the default count of SIZE_MAX the loop ends at the size of the list; a smaller count runs
// just the first `count` steps. Steps follow one another without a pause, so time a level needs
// between touches has to be a step of its own, such as Wait.
void RunSteps(MechanicsGame& game, const std::vector<Step>& steps, std::size_t count = SIZE_MAX) {
  for (std::size_t i = 0; i < steps.size() && i < count; ++i) steps[i](game);
}
// `seconds` is an upper bound, not a fixed wait. A win raised while the steps were still running
// counts as well, since the condition looks at the total and not at a change.
bool WinsWithin(MechanicsGame& game, double seconds) {
  return game.device.PlayUntil([&game] { return game.wins > 0; }, seconds);
}

}  // namespace

// The parameter is a level's number, handed both to Reach and to SolutionFor.
struct LevelSolutionsTest : ::testing::TestWithParam<int> {};

// Both attempts share one game with no restart between them, so the solution has to work on
// whatever the wrong attempt moved, picked or entered.
TEST_P(LevelSolutionsTest, AWrongAttemptDoesNotWinAndTheSolutionThenDoes) {
  MechanicsGame game;
  game.Reach(GetParam());
  game.Launch();
  auto& solution = SolutionFor(GetParam());
  RunSteps(game, solution.wrong);
  // The full three seconds go by here when all is well, which also catches a win that comes late.
  EXPECT_FALSE(WinsWithin(game, 3)) << solution.summary;
  RunSteps(game, solution.win);
  EXPECT_TRUE(WinsWithin(game, 3)) << solution.summary;
  // WinsWithin is content with one win or more; this line catches a goal that signals twice.
  EXPECT_EQ(game.wins, 1);
}

TEST_P(LevelSolutionsTest, ARestartAtAnyStepLeavesAFreshLevelThatCanBeWon) {
  auto& solution = SolutionFor(GetParam());
  // The cut runs from 1 to one less than the number of steps, so the restart falls between two
  // steps. Level 7 has three steps and is restarted after the first and after the second.
  for (std::size_t cut = 1; cut < solution.win.size(); ++cut) {
    MechanicsGame game;
    game.Reach(GetParam());
    game.Launch();
    RunSteps(game, solution.win, cut);
    // Passing true asks for the same level again, which the next line confirms before the solution
    // is replayed from its first step.
    game.ToNextLevel(true);
    ASSERT_EQ(game.LevelNumber(), GetParam());
    game.Launch();
    RunSteps(game, solution.win);
    EXPECT_TRUE(WinsWithin(game, 3)) << solution.summary << ", restarted after step " << cut;
  }
}

// Range leaves out its end, so this makes levels 1 to 12, with names such as "Level7" in the
// test's output.
INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionsTest, ::testing::Range(1, 13),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(LevelStarts, TheTilesAreMatchedFromEveryStartTheirDrawCanGive) {
  using Zelmora::Tarnwick::Scripts::Helpers::SpriteName;
  // Each tile starts on its sample's picture or on another: eight starts, one of them matching all three.
  for (int matching = 0; matching < 8; ++matching) {
    MechanicsGame game;
    game.Reach(4);
    game.Launch();
    auto& puzzle = game.Component<Zelmora::Tarnwick::Scripts::Components::CColorChanger>("Puzzle");
    for (std::size_t tile = 0; tile < 3; ++tile) {
      const std::string sample = SpriteName(*puzzle.GetSamples()[tile]);
      // Bit `tile` of `matching` decides this tile. With matching = 5, binary 101, tiles 0 and 2
      // start on their sample's picture and tile 1 on another.
      const bool same = matching & (1 << tile);
      // Shows the first picture whose likeness to the sample agrees with `same`: the sample's own
      // picture when true, the first different one when false.
      for (auto& picture : puzzle.GetSolutionSprites())
        if ((SpriteName(picture) == sample) == same) {
          Zelmora::Tarnwick::Scripts::Helpers::ShowSprite(*puzzle.GetSolutions()[tile]->GetSprite(), picture);
          break;
        }
    }
    RunSteps(game, SolutionFor(4).win);
    // Prints the lowest bit first, so matching = 1 reads as 100.
    EXPECT_TRUE(WinsWithin(game, 3)) << "tiles matching their samples at the start: " << (matching & 1)
                                     << (matching >> 1 & 1) << (matching >> 2 & 1);
  }
}

TEST(LevelLooks, WhatASolvedPuzzleFadesOutGoesWithEverythingOnIt) {
  struct Case {
    int level;
    const char* faded;  // the tiles with their faces; the keypad with its keys and their digits
  };
  for (auto [level, faded] : {Case{4, "Tiles"}, Case{7, "Keypad"}}) {
    MechanicsGame game;
    game.Reach(level);
    game.Launch();
    RunSteps(game, SolutionFor(level).win);
    ASSERT_TRUE(WinsWithin(game, 3)) << "level " << level;
    // The win may come before the fade is over, so the alpha values are read after a further wait.
    game.device.Play(1.2);
    auto& root = game.Object(faded);
    auto sprites = root.GetComponentsInChildren<Engine::SpriteRenderer>(true);
    auto texts = root.GetComponentsInChildren<Engine::WorldText>(true);
    // Without this an empty list would pass the loop below with nothing checked.
    EXPECT_FALSE(sprites.empty());
    for (auto* sprite : sprites) EXPECT_EQ(sprite->Alpha(), 0) << "level " << level << ": " << sprite->Owner().Name();
    for (auto* text : texts) EXPECT_EQ(text->Alpha(), 0) << "level " << level << ": " << text->Owner().Name();
  }
}

TEST(LevelLooks, BothPulledDoorsEndFullyOpenWhereverTheFingerLetThemGo) {
  MechanicsGame game;
  game.Reach(3);
  game.Launch();
  RunSteps(game, SolutionFor(3).win);
  ASSERT_TRUE(WinsWithin(game, 3));
  game.device.Play(0.5);
  // The solution drags each door by 2.2 units, yet the comparison is exact: the final place must
  // not depend on the finger.
  EXPECT_EQ(game.Object("Elevator/DoorLeft").GetTransform().LocalPosition().x, -3);
  EXPECT_EQ(game.Object("Elevator/DoorRight").GetTransform().LocalPosition().x, 3);
}

TEST(LevelRun, PlaysFromTheFirstLevelIntoTheRepeatAfterTheTwelfth) {
  MechanicsGame game;
  for (int played = 1; played <= 14; ++played) {
    // Asked from the game each round, because after level 12 the test knows just the range of the
    // next level, not its number.
    const int level = game.LevelNumber();
    if (played <= 12)
      ASSERT_EQ(level, played);
    else
      ASSERT_TRUE(level >= 3 && level <= 12) << "the repeat runs over indices 2..11";
    game.Launch();
    RunSteps(game, SolutionFor(level).win);
    ASSERT_TRUE(WinsWithin(game, 3)) << "level " << level;
    game.device.Play(1.0);
    // Passing false moves on to the next level, where true in the restart test keeps the current
    // one.
    game.ToNextLevel(false);
  }
}

}  // namespace Tests
