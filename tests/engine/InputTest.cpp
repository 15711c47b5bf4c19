// Touches made from raw device events: one phase change a finger a frame, releases held back until physics has seen
// the last position, focus loss, multi-touch and keys.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

struct InputFixture : ::testing::Test {
  HeadlessDevice device;
  RawInputQueue& raw() { return device.App().Static<RawInputQueue>(); }
  Input& input() { return Input::Current(); }
  /// The phases of finger 0 over the next frames of one physics step each; "-" for no touch.
  std::vector<std::string> Phases(int frames) {
    static const char* names[] = {"Began", "Moved", "Stationary", "Ended", "Canceled"};
    std::vector<std::string> seen;
    for (int i = 0; i < frames; ++i) {
      device.Frame(Time::PhysicsStep);
      auto* touch = input().FindTouch(0);
      seen.push_back(touch ? names[static_cast<int>(touch->phase)] : "-");
    }
    return seen;
  }
};

// The release comes once a physics step of a frame after the last move has run, so that what the finger dragged in
// that frame's hooks was seen at its last place.
TEST_F(InputFixture, RawBatchesBecomeOnePhaseChangeAFrame) {
  struct Case {
    const char* name;
    std::vector<RawPointerEvent> batch;
    std::vector<std::string> phases;
  };
  const Case cases[] = {
      {"press and release together",
       {{0, RawPointerKind::Down, {10, 10}}, {0, RawPointerKind::Up, {10, 10}}},
       {"Began", "Stationary", "Ended", "-"}},
      {"press, move and release together",
       {{0, RawPointerKind::Down, {10, 10}}, {0, RawPointerKind::Move, {50, 10}}, {0, RawPointerKind::Up, {90, 10}}},
       {"Began", "Moved", "Stationary", "Ended", "-"}},
      {"press, then cancel",
       {{0, RawPointerKind::Down, {10, 10}}, {0, RawPointerKind::Cancel, {10, 10}}},
       {"Began", "Canceled", "-"}},
      {"a release of a finger that is up", {{0, RawPointerKind::Up, {10, 10}}}, {"-", "-"}},
  };
  for (auto& test : cases) {
    SCOPED_TRACE(test.name);
    device.Frames(3);  // a fresh physics phase
    raw().pointers = test.batch;
    EXPECT_EQ(Phases(static_cast<int>(test.phases.size())), test.phases);
  }
}

TEST_F(InputFixture, AReleaseWaitsForAPhysicsStepOfALaterFrame) {
  device.Press({10, 10});
  device.Frame(0.02);  // one physics step, nothing left over
  device.Move({40, 10});
  device.Release({40, 10});
  // 1 ms frames run no physics step, so the finger stays down however many there are.
  device.Frame(0.001);
  EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Moved);
  EXPECT_EQ(input().FindTouch(0)->deltaPosition, Vector2(30, 0));
  for (int i = 0; i < 5; ++i) {
    device.Frame(0.001);
    EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Stationary);
  }
  device.Frame(0.03);  // a step sees the last position
  device.Frame(0.001);
  EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Ended);
  EXPECT_EQ(input().FindTouch(0)->position, Vector2(40, 10));
}

TEST_F(InputFixture, LosingFocusCancelsTouchesAndReleasesKeys) {
  device.Press({10, 10});
  raw().keys.push_back({Key::Space, true});
  device.Frame();
  EXPECT_TRUE(input().GetKeyDown(Key::Space));
  raw().focusLost = true;
  device.Frame();
  EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Canceled);
  EXPECT_TRUE(input().GetKeyUp(Key::Space));
  device.Frame();
  EXPECT_EQ(input().TouchCount(), 0);
  EXPECT_FALSE(input().GetKey(Key::Space));
}

TEST_F(InputFixture, MultiTouchOffKeepsOnlyFingerZero) {
  device.Press({10, 10}, 0);
  device.Press({90, 90}, 1);
  device.Frame();
  EXPECT_EQ(input().TouchCount(), 1);
  input().SetMultiTouchEnabled(true);
  device.Press({90, 90}, 1);
  device.Frame();
  ASSERT_EQ(input().TouchCount(), 2);
  EXPECT_EQ(input().FindTouch(1)->phase, TouchPhase::Began);
  EXPECT_EQ(input().FindTouch(0)->phase, TouchPhase::Stationary);
  EXPECT_EQ(input().PointerPosition(), Vector2(10, 10));
}

TEST_F(InputFixture, KeysAndTextPerFrame) {
  raw().keys = {{Key::Back, true}, {Key::Back, false}, {Key::Return, true}};
  raw().text = "Жa";
  device.Frame();
  EXPECT_TRUE(input().GetKeyDown(Key::Back));
  EXPECT_TRUE(input().GetKey(Key::Back));
  EXPECT_FALSE(input().GetKeyDown(Key::Return)) << "later keys keep their order behind the held-back release";
  EXPECT_EQ(input().TypedText(), "Жa");
  device.Frame();
  EXPECT_TRUE(input().GetKeyUp(Key::Back));
  EXPECT_TRUE(input().GetKeyDown(Key::Return));
  EXPECT_EQ(input().TypedText(), "");
  device.Frame();
  EXPECT_FALSE(input().GetKeyDown(Key::Return));
  EXPECT_TRUE(input().GetKey(Key::Return));
}

}  // namespace
