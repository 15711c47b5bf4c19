// The first finger as the puzzles see it: where a touch began and ended, and the swipe it made, only while a round
// runs and never for the part of a touch that is over the UI.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/AppParameters.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"

using namespace Zelmora::Tarnwick::AppManagers;
using Engine::Vector2;
using Engine::Vector3;

namespace Tests {

struct Input : ::testing::Test {
  GameFixture game;
  std::vector<std::string> log;

  Input() {
    Zelmora::Tarnwick::AppCore::AppParameters::SetLoadLevelInMenu(true);
    game.Start();
    auto& input = Manager();
    input.OnInputStart.Subscribe([this](Vector3 at) { log.push_back("start " + Text(at)); });
    input.OnInputEnd.Subscribe([this](Vector3 at) { log.push_back("end " + Text(at)); });
    input.OnSwipeUp.Subscribe([this] { log.push_back("up"); });
    input.OnSwipeDown.Subscribe([this] { log.push_back("down"); });
    input.OnSwipeLeft.Subscribe([this] { log.push_back("left"); });
    input.OnSwipeRight.Subscribe([this] { log.push_back("right"); });
    game.Get<MGame>().OnRoundStarted.Execute();
    log.clear();
  }
  MInput& Manager() { return game.Get<MInput>(); }
  static std::string Text(Vector3 at) {
    return std::to_string(std::lround(at.x)) + "," + std::to_string(std::lround(at.y));
  }
  /// A UI square of 300 pixels around `at` that takes the pointer.
  void BlockAt(Vector2 at) {
    auto& canvas = game.device->App().CreateObject("Canvas");
    canvas.AddComponent<Engine::RectTransform>();
    auto& scaler = canvas.AddComponent<Engine::CanvasScaler>();
    scaler.SetUiScaleMode(Engine::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    canvas.AddComponent<Engine::Canvas>();
    canvas.AddComponent<Engine::GraphicRaycaster>();
    auto& blocker = canvas.CreateChild("Blocker");
    auto& rect = blocker.AddComponent<Engine::RectTransform>();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetAnchoredPosition(at);
    rect.SetSizeDelta({300, 300});
    blocker.AddComponent<Engine::Image>();
  }
};

struct SwipeCase {
  Vector2 to;
  std::vector<std::string> swipe;
};

TEST_F(Input, AMoveSwipesInTheDirectionItKeepsCloseToAndOnlyWhileARoundRuns) {
  const Vector2 from(500, 500);
  const float rise = 300 * std::tan(20 * 3.14159265f / 180);  // 20 degrees off the x axis
  for (const auto& c : {SwipeCase{{500, 800}, {"up"}}, SwipeCase{{500, 200}, {"down"}}, SwipeCase{{200, 500}, {"left"}},
                        SwipeCase{{800, 500 + rise}, {"right"}}, SwipeCase{{800, 800}, {}},  // 45 degrees is neither
                        SwipeCase{from, {}}}) {                                              // a tap
    log.clear();
    game.device->Drag(from, c.to, 6);
    std::vector<std::string> expected{"start 500,500", "start 0,0", "end " + Text(Vector3(c.to, 0))};
    expected.insert(expected.end(), c.swipe.begin(), c.swipe.end());
    EXPECT_EQ(log, expected) << Text(Vector3(c.to, 0));
  }

  game.Get<MGame>().OnRoundFinished.Execute(true);
  log.clear();
  game.device->Drag(from, {500, 900}, 6);
  EXPECT_TRUE(log.empty());
}

TEST_F(Input, ATouchThatEndsOverTheUiLeavesNoStartForTheNextLevelAndTheNextTouchSwipesOnlyFromItsOwnStart) {
  BlockAt({500, 1500});
  game.device->Frame();
  game.device->Drag({500, 500}, {500, 1500}, 6);  // ends on the UI: neither its end nor a swipe
  EXPECT_EQ(log, std::vector<std::string>{"start 500,500"});
  EXPECT_EQ(Manager().OnInputStart.Value(), Vector3(500, 500, 0));

  std::vector<Vector3> startWhenPlaced;
  auto placed = game.Get<MWorld>().CurrentLevel.Subscribe(
      [&](const auto&) { startWhenPlaced.push_back(Manager().OnInputStart.Value()); });
  startWhenPlaced.clear();
  game.Get<MWorld>().LoadLevel().Forget();
  game.device->Frames(3);
  ASSERT_EQ(startWhenPlaced.size(), 1u);
  EXPECT_EQ(startWhenPlaced[0], Vector3(0)) << "the next level would take the old start for a tap";
  placed.Dispose();

  log.clear();
  game.device->Drag({500, 1500}, {500, 900}, 6);  // begun on the UI: it ends in the world, but swipes nothing
  EXPECT_EQ(log, std::vector<std::string>{"end 500,900"});

  // Nor does a touch that was already down when the next round began, after one that ended on the UI.
  game.device->Drag({500, 500}, {500, 1500}, 6);
  game.Get<MGame>().OnRoundFinished.Execute(false);
  game.device->Press({500, 300});
  game.device->Frame();
  game.Get<MGame>().OnRoundStarted.Execute();
  game.device->Move({500, 1000});
  game.device->Frame();
  game.device->Release({500, 1000});
  game.device->PlayUntilLifted();
  EXPECT_EQ(log, (std::vector<std::string>{"end 500,900", "start 500,500", "start 0,0", "end 500,1000"}));
}

}  // namespace Tests
