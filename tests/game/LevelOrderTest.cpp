// Which level template a saved level index plays, inside the levels and past the last one.
#include <gtest/gtest.h>

#include <set>

#include "game/configs/LevelsConfig.h"

using Zelmora::Tarnwick::Configs::LevelsConfig;
using Choose = LevelsConfig::OnAllCompletedChoose;

namespace Tests {

// Five levels have the template indices 0 to 4. `first` and `last` are such indices too, both
// included, and matter only to the interval rules.
LevelsConfig Levels(Choose rule, int first, int last) {
  LevelsConfig config;
  config.levels = 5;
  config.whenAllLevelsCompletedChoose = rule;
  config.interval = {first, last};
  return config;
}

TEST(LevelOrder, LoopRulesReplayInOrder) {
  Engine::Random random(1);
  struct Case {
    Choose rule;
    // `level` is the saved index, counted from 0. LoopAll wraps over all five: 7 % 5 = 2.
    // LoopInterval over 2 to 4 starts at its first level once the levels run out: 5 gives 2, 7
    // gives 4 and 8 is back at 2. Index 3 is still inside the levels and plays itself.
    int level, expected;
  } cases[] = {{Choose::LoopAll, 0, 0},      {Choose::LoopAll, 4, 4},      {Choose::LoopAll, 7, 2},
               {Choose::LoopInterval, 5, 2}, {Choose::LoopInterval, 6, 3}, {Choose::LoopInterval, 7, 4},
               {Choose::LoopInterval, 8, 2}, {Choose::LoopInterval, 3, 3}};
  for (auto& c : cases)
    EXPECT_EQ(Levels(c.rule, 2, 4).TemplateIndex(c.level, random), c.expected) << "saved level " << c.level;
}

TEST(LevelOrder, RandomRulesStayInTheirRange) {
  Engine::Random random(7);
  std::set<int> all, interval, single;
  // The fixed seed makes each run draw the same numbers. Comparing whole sets checks both sides:
  // no index falls outside the range, and both ends are reached.
  for (int i = 0; i < 200; ++i) {
    all.insert(Levels(Choose::RandomFromAll, 0, 0).TemplateIndex(9, random));
    interval.insert(Levels(Choose::RandomFromInterval, 2, 4).TemplateIndex(9, random));
    single.insert(Levels(Choose::RandomFromInterval, 3, 3).TemplateIndex(9, random));
  }
  EXPECT_EQ(all, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(interval, (std::set<int>{2, 3, 4}));
  EXPECT_EQ(single, (std::set<int>{3}));
}

TEST(LevelOrder, ARuleOutsideTheFourFails) {
  Engine::Random random(1);
  // Index 5 is the first past the five levels, where the rule has to decide.
  EXPECT_THROW(Levels(static_cast<Choose>(9), 0, 0).TemplateIndex(5, random), std::out_of_range);
}

}  // namespace Tests
