// The first level's hint, played on the shipped level through the game's managers: it shows 3 seconds into the round,
// pulses, fades 3 seconds later and hides; a level won sooner, or a round of another level, never shows it.
#include <gtest/gtest.h>

#include <algorithm>

#include "MechanicsGame.h"
#include "engine/graphics/SpriteRenderer.h"
#include "mechanics/tutorial/CTutorial.h"

namespace Tests {

using Zelmora::Tarnwick::Scripts::Components::CTutorial;

namespace {

Engine::SpriteRenderer& Hint(MechanicsGame& game) {
  return *game.Level().GetComponentInChildren<CTutorial>()->GetTutorial();
}

}  // namespace

TEST(FirstLevelHint, ShowsAfterThreeSecondsPulsesFadesAndHides) {
  MechanicsGame game;
  game.Reach(1);
  auto& hint = Hint(game);
  auto& transform = hint.GetTransform();
  ASSERT_FALSE(hint.Enabled()) << "the level starts with the hint hidden";
  auto& time = game.device.App().GetTime();
  double started = -1;
  game.Get<Zelmora::Tarnwick::AppManagers::MGame>().OnRoundStarted.Subscribe([&] { started = time.GameTime(); });
  game.Launch();
  ASSERT_GE(started, 0) << "no round began";
  auto since = [&] { return time.GameTime() - started; };
  constexpr double Frame = 0.05;  // one frame's slack

  ASSERT_TRUE(game.device.PlayUntil([&] { return hint.Enabled(); }, 5));
  EXPECT_NEAR(since(), 3.0, Frame);

  float smallest = 10, largest = 0, largestAfterSmallest = 0;
  while (since() < 5.8) {
    game.device.Frame();
    const float scale = transform.LocalScale().x;
    EXPECT_FLOAT_EQ(transform.LocalScale().y, scale);
    // From the rest scale 1 towards (1.2, 1.2, 0): z goes to 0 as x and y grow.
    EXPECT_NEAR(transform.LocalScale().z, 1 - (scale - 1) / 0.2f, 1e-3f);
    largest = std::max(largest, scale);
    if (largest > 1.15f) smallest = std::min(smallest, scale);
    if (smallest < 1.05f) largestAfterSmallest = std::max(largestAfterSmallest, scale);
  }
  EXPECT_GT(largest, 1.15f) << "the pulse grows to the hint's scale of 1.2";
  EXPECT_LE(largest, 1.2f + 1e-4f);
  EXPECT_LT(smallest, 1.05f) << "and comes back";
  EXPECT_GT(largestAfterSmallest, 1.15f) << "again and again";
  EXPECT_FLOAT_EQ(hint.GetColor().a, 1) << "no fade before 6 seconds";

  ASSERT_TRUE(game.device.PlayUntil([&] { return hint.GetColor().a < 1; }, 2));
  EXPECT_NEAR(since(), 6.0, Frame) << "the fade begins 3 seconds after the show";
  EXPECT_TRUE(hint.Enabled());
  ASSERT_TRUE(game.device.PlayUntil([&] { return !hint.Enabled(); }, 2));
  EXPECT_NEAR(since(), 6.5, Frame) << "it takes the hint's 0.5 seconds and hides the hint";
  EXPECT_NEAR(hint.GetColor().a, 0, 1e-4f);
  EXPECT_TRUE(game.Errors().empty()) << ::testing::PrintToString(game.Errors());
}

// Won within the 3 seconds, the first level never shows its hint; on a round of any other level the hint keeps the
// look the template gave it.
struct NoHintCase {
  const char* name;
  bool winSooner;
  int savedLevel;  // the level the round counts as, whatever is placed
};

class FirstLevelHintNotShown : public ::testing::TestWithParam<NoHintCase> {};

TEST_P(FirstLevelHintNotShown, StaysHidden) {
  MechanicsGame game;
  game.Reach(1);
  game.Get<Zelmora::Tarnwick::AppManagers::MData>().Level = GetParam().savedLevel;
  game.Launch();
  if (GetParam().winSooner) {
    game.device.Play(1);
    game.device.Tap(game.At("CallPanel/CallButton"));
    ASSERT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 2)) << "the call button did not win";
  }
  auto& hint = Hint(game);
  for (int step = 0; step < 16; ++step) {
    game.device.Play(0.5);
    ASSERT_FALSE(hint.Enabled()) << "shown " << (step + 1) * 0.5 << " seconds on";
  }
  EXPECT_FLOAT_EQ(hint.GetTransform().LocalScale().x, 1) << "nor pulsed";
}

INSTANTIATE_TEST_SUITE_P(Rounds, FirstLevelHintNotShown,
                         ::testing::Values(NoHintCase{"WonSooner", true, 0}, NoHintCase{"AnotherLevel", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// The hint picture destroyed before the show, while it pulses, or while it fades: the hint is skipped from then on,
// and the level is still won.
class FirstLevelHintGone : public ::testing::TestWithParam<double> {};

TEST_P(FirstLevelHintGone, IsSkippedAndTheLevelIsStillWon) {
  MechanicsGame game;
  game.Reach(1);
  game.Launch();
  game.device.Play(GetParam());
  auto& hint = Hint(game);
  hint.Owner().DestroyComponent(hint);
  game.device.Play(7.0 - GetParam());
  game.device.Tap(game.At("CallPanel/CallButton"));
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 2));
  EXPECT_TRUE(game.Errors().empty()) << ::testing::PrintToString(game.Errors());
}

INSTANTIATE_TEST_SUITE_P(Moments, FirstLevelHintGone, ::testing::Values(1.0, 4.5, 6.2),
                         [](const auto& info) { return "At" + std::to_string(int(info.param * 10)) + "Tenths"; });

}  // namespace Tests
