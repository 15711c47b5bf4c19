// The puzzles' main paths as a player meets them, on the shipped levels or on a small template placed over the first
// level: the elevator's doors and win, the movable items' limits, return and stretch, blockers over taps, the code
// keys' colours, the slider's tint and vibration, the held finger, the weight's rest and the hint cut short by a win.
#include <gtest/gtest.h>

#include <cmath>

#include "MechanicsGame.h"
#include "engine/graphics/SpriteRenderer.h"
#include "mechanics/elevator/CElevator.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/hold/CHoldTimer.h"
#include "mechanics/slider/CSliderChecker.h"
#include "mechanics/tutorial/CTutorial.h"

namespace Tests {

using Engine::Vector2;
using Engine::Vector3;
using namespace Zelmora::Tarnwick::Scripts::Components;
using Zelmora::Tarnwick::AppManagers::MGame;
using Zelmora::Tarnwick::Scripts::Helpers::Layers;
using Zelmora::Tarnwick::Scripts::Helpers::Shows;

namespace {

/// Places the extra template `name` at the world's origin, its objects registered.
Engine::SceneObject& Place(MechanicsGame& game, const std::string& name) {
  auto& placed = Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate(name));
  game.device.Frames(3);
  return placed;
}

/// A finger on `object`, moved to the world point `to` and held there: where the object stands before the finger
/// lifts. The finger then lifts where it is.
Vector3 HeldAt(MechanicsGame& game, Engine::SceneObject& object, Vector3 to) {
  const Vector2 from = MechanicsGame::At(object.GetTransform().Position()), end = MechanicsGame::At(to);
  game.device.Press(from);
  game.device.Frame();
  for (int i = 1; i <= 20; ++i) {
    game.device.Move(from + (end - from) * (i / 20.0f));
    game.device.Frame();
  }
  const Vector3 held = object.GetTransform().LocalPosition();
  game.device.Release(end);
  game.device.PlayUntilLifted();
  return held;
}

Engine::Color ColorOf(MechanicsGame& game, const std::string& path) {
  return game.Component<Engine::SpriteRenderer>(path).GetColor();
}

void ExpectColor(Engine::Color color, float grey, const std::string& what) {
  EXPECT_FLOAT_EQ(color.r, grey) << what;
  EXPECT_FLOAT_EQ(color.g, grey) << what;
  EXPECT_FLOAT_EQ(color.b, grey) << what;
}

}  // namespace

TEST(Elevator, TheDoorsSlideToTheirPlacesInASecondAndTheWinComesAsTheRightOneArrives) {
  MechanicsGame game;
  game.Reach(1);
  game.Launch();
  auto& elevator = *game.Level().GetComponentInChildren<CElevator>();
  auto& left = elevator.leftDoor->GetTransform();
  auto& right = elevator.rightDoor->GetTransform();
  const float leftFrom = left.Position().x, rightFrom = right.Position().x;
  ASSERT_NE(leftFrom, elevator.GetMoveLeftDoor());
  ASSERT_NE(rightFrom, elevator.GetMoveRightDoor());
  auto& time = game.device.App().GetTime();
  auto& round = game.Get<MGame>();
  double opened = -1, won = -1;
  round.IsEndGame.Subscribe([&](bool ended) {
    if (ended && opened < 0) opened = time.GameTime();
  });
  round.WinConditionReached.Subscribe([&] {
    if (won < 0) won = time.GameTime();
  });

  game.device.Tap(game.At("CallPanel/CallButton"));
  ASSERT_GE(opened, 0) << "the call button opened nothing";
  game.device.PlayUntil([&] { return time.GameTime() >= opened + 0.5; });
  const float leftHalf = left.Position().x, rightHalf = right.Position().x;
  EXPECT_LT(leftHalf, leftFrom - 0.1f) << "the left door is not on its way";
  EXPECT_GT(leftHalf, elevator.GetMoveLeftDoor() + 0.1f) << "the left door arrived before its second was over";
  EXPECT_GT(rightHalf, rightFrom + 0.1f);
  EXPECT_LT(rightHalf, elevator.GetMoveRightDoor() - 0.1f);
  EXPECT_LT(won, 0) << "the win came before the doors had opened";

  ASSERT_TRUE(game.device.PlayUntil([&] { return won >= 0; }, 2));
  EXPECT_NEAR(won - opened, 1.0, 0.05);
  EXPECT_FLOAT_EQ(left.Position().x, elevator.GetMoveLeftDoor());
  EXPECT_FLOAT_EQ(right.Position().x, elevator.GetMoveRightDoor());
  game.device.Play(1);
  EXPECT_EQ(game.wins, 1);
}

// Items along x are held between their bounds by the side they were pressed on, the bound farther from 0 being _max;
// pressed at x 0 they are not held at all. Items along y stay between _min and _max.
TEST(MovableItems, EachAxisKeepsToItsBoundsAndAnItemPressedAtTheMiddleHasNone) {
  MechanicsGame game(Templates{{"Tracks", R"({"name": "Tracks", "children": [
    {"name": "Left", "position": [-3, -5, 10], "components": [{"type": "BoxCollider", "size": [1, 1]},
      {"type": "CMovableItem", "_isXAxis": true, "_min": -2, "_max": -4.5}]},
    {"name": "Right", "position": [3, -5, 10], "components": [{"type": "BoxCollider", "size": [1, 1]},
      {"type": "CMovableItem", "_isXAxis": true, "_min": 2, "_max": 4.5}]},
    {"name": "Middle", "position": [0, -7.5, 10], "components": [{"type": "BoxCollider", "size": [1, 1]},
      {"type": "CMovableItem", "_isXAxis": true, "_min": 2, "_max": 4.5}]},
    {"name": "Lift", "position": [-4, 0, 10], "components": [{"type": "BoxCollider", "size": [1, 1]},
      {"type": "CMovableItem", "_isYAxis": true, "_min": -1, "_max": 2}]}]})"}});
  game.Reach(1);
  game.Launch();
  auto& tracks = Place(game, "Tracks");
  struct Case {
    const char* item;
    Vector3 to;
    Vector3 held;  // local position while the finger is there
  };
  const Case cases[] = {{"Left", {-5.3f, -5, 0}, {-4.5f, -5, 0}}, {"Left", {0.5f, -5, 0}, {-2, -5, 0}},
                        {"Right", {5.3f, -5, 0}, {4.5f, -5, 0}},  {"Right", {-0.5f, -5, 0}, {2, -5, 0}},
                        {"Middle", {5, -7.5f, 0}, {5, -7.5f, 0}}, {"Middle", {-5, -7.5f, 0}, {-5, -7.5f, 0}},
                        {"Lift", {-4, 5, 0}, {-4, 2, 0}},         {"Lift", {-4, -4, 0}, {-4, -1, 0}},
                        {"Lift", {-4, 1, 0}, {-4, 1, 0}}};
  for (auto& step : cases) {
    auto& item = *tracks.Find(step.item);
    const Vector3 start = item.GetTransform().LocalPosition();
    const Vector3 held = HeldAt(game, item, step.to);
    EXPECT_NEAR(held.x, step.held.x, 0.02f) << step.item << " to x " << step.to.x;
    EXPECT_NEAR(held.y, step.held.y, 0.02f) << step.item << " to y " << step.to.y;
    item.GetTransform().SetLocalPosition(start);  // each step presses it where it began
  }
}

// Released before its goal, an item with _isReturned jumps back to where it was created; an item without it stays.
// A stretched object's height follows the item's world y over the item's range, also beyond it.
TEST(MovableItems, AReturningItemJumpsBackAndTheStretchFollowsTheHeight) {
  MechanicsGame game(Templates{{"Pull", R"({"name": "Pull", "children": [
    {"name": "Cloth", "position": [-4, 3, 10]},
    {"name": "Ring", "position": [-4, 0, 10], "components": [{"type": "BoxCollider", "size": [1, 1]},
      {"type": "CMovableItem", "_isYAxis": true, "_isReturned": true, "_min": -1, "_max": 2, "_scaled": "Cloth"}]},
    {"name": "Stay", "position": [-1.5, 0, 10], "components": [{"type": "BoxCollider", "size": [1, 1]},
      {"type": "CMovableItem", "_isYAxis": true, "_min": -1, "_max": 2}]}]})"}});
  game.Reach(1);
  game.Launch();
  auto& pull = Place(game, "Pull");
  auto& ring = *pull.Find("Ring");
  auto& cloth = pull.Find("Cloth")->GetTransform();
  EXPECT_NEAR(cloth.LocalScale().y, 1.0f / 3, 1e-4f) << "at y 0 of -1 to 2";
  const Vector3 start = ring.GetTransform().Position();

  auto& device = game.device;
  const Vector2 from = MechanicsGame::At(start);
  device.Press(from);
  device.Frame();
  for (int i = 1; i <= 10; ++i) {
    device.Move(from + (MechanicsGame::At(start + Vector3(0, 1, 0)) - from) * (i / 10.0f));
    device.Frame();
  }
  device.Frame();
  EXPECT_NEAR(ring.GetTransform().Position().y, 1, 0.02f);
  EXPECT_NEAR(cloth.LocalScale().y, 2.0f / 3, 0.01f) << "the stretch follows the pressed item";
  device.Release(MechanicsGame::At(start + Vector3(0, 1, 0)));
  device.Frame();
  EXPECT_FLOAT_EQ(ring.GetTransform().Position().y, start.y) << "released early, it jumps back at once";
  EXPECT_FLOAT_EQ(ring.GetTransform().Position().x, start.x);
  device.PlayUntilLifted();

  // An item that does not return stays. The stretch follows the item's height while nothing presses it, beyond the
  // range too.
  auto& stay = *pull.Find("Stay");
  HeldAt(game, stay, stay.GetTransform().Position() + Vector3(0, 1.5f, 0));
  EXPECT_NEAR(stay.GetTransform().Position().y, 1.5f, 0.02f) << "an item without return stays where it was let go";
  ring.GetTransform().SetPosition(start + Vector3(0, 3.5f, 0));
  device.Frame();
  EXPECT_NEAR(cloth.LocalScale().y, 1.5f, 1e-3f) << "not limited to the range";
}

// A blocker under the finger vetoes a turn, whichever object the press itself reached: here the dial, in front of it.
TEST(TapPuzzles, ABlockerUnderTheFingerStopsEveryTurn) {
  MechanicsGame game(Templates{{"Barred", R"({"name": "Barred", "children": [{"name": "Dial", "layer": "Activate",
    "position": [0, -5, 10], "rotation": [0, 0, 90], "components": [
      {"type": "SpriteRenderer", "sprite": "art/levels/dial.svg"}, {"type": "CircleCollider", "radius": 1.12},
      {"type": "CClickedSprite", "_sprite": "Dial", "_spriteType": "Rotate"}, {"type": "CRotateChanger"}]},
    {"name": "Bar", "layer": "BlockRaycast", "position": [0, -5, 10.5], "components": [
      {"type": "BoxCollider", "size": [3, 0.5]}]}]})"}});
  game.Reach(1);
  game.Launch();
  auto& barred = Place(game, "Barred");
  auto& dial = barred.Find("Dial")->GetTransform();
  const auto before = dial.LocalRotation();
  const Vector2 at = MechanicsGame::At(dial.Position());
  for (int i = 0; i < 6; ++i) {
    game.device.Tap(at);
    game.device.Play(0.15);
  }
  EXPECT_FLOAT_EQ(dial.LocalRotation().z, before.z) << "a tap over the bar turned the dial";
  EXPECT_FLOAT_EQ(dial.LocalRotation().w, before.w);

  barred.Find("Bar")->SetActive(false);
  game.device.Frame();
  game.device.Tap(at);
  game.device.Play(0.15);
  EXPECT_NE(dial.LocalRotation().z, before.z) << "with the bar gone a tap turns it";
}

// An entered key turns green and leaves the keypad's layer; when a wrong code is cleared, every key is white and
// can be pressed again.
TEST(TapPuzzles, EnteredKeysTurnGreenAndAWrongCodeMakesThemWhiteAgain) {
  MechanicsGame game;
  game.Reach(7);
  game.Launch();
  auto ring = game.Object("Blind/Pull/Ring").GetTransform().Position();
  game.Drag(game.At(ring), MechanicsGame::At(ring + Vector3(0, -4, 0)));
  const int code[] = {1, 2, 3, 5};
  for (int digit : code) {
    const std::string key = "Keypad/Key" + std::to_string(digit);
    ExpectColor(ColorOf(game, key), 1, key + " before its tap");
    game.device.Tap(game.At(key));
    auto color = ColorOf(game, key);
    EXPECT_FLOAT_EQ(color.r, 0) << key;
    EXPECT_FLOAT_EQ(color.g, 1) << key;
    EXPECT_FLOAT_EQ(color.b, 0) << key;
    EXPECT_EQ(game.Object(key).Layer(), Layers::Deactivate()) << key;
  }
  game.device.Play(1.2);
  ASSERT_TRUE(game.Get<MGame>().AnswersCollection.Items().empty()) << "the wrong code was not cleared";
  for (int digit : code) {
    const std::string key = "Keypad/Key" + std::to_string(digit);
    ExpectColor(ColorOf(game, key), 1, key + " after the wrong code");
    EXPECT_EQ(game.Object(key).Layer(), Layers::Activate()) << key;
  }
}

// A knob counted in a zone is tinted grey while the zones help, and white again when it leaves; without help every
// counted entry vibrates instead and the knob keeps its colour.
class SliderFeedback : public ::testing::TestWithParam<bool> {};

TEST_P(SliderFeedback, HelpTintsTheKnobElseAnEntryVibrates) {
  const bool help = GetParam();
  const std::string zone = R"({"position": [-4, 2, 10.5], "components": [
      {"type": "BoxCollider", "size": [0.3, 0.02], "isTrigger": true}], "name": ")";
  MechanicsGame game(Templates{{"Slider", R"({"name": "Slider", "children": [)" + zone + R"(Zone1"}, )" + zone +
                                              R"(Zone2"}, )" + zone + R"(Zone3"}, )" + zone + R"(Zone4"},
    {"name": "Knobs", "position": [0, 0, 10], "children": [{"name": "Knob", "layer": "Activate",
      "position": [-4, -1, 0], "components": [{"type": "SpriteRenderer", "sprite": "art/levels/slider-knob.svg"},
      {"type": "BoxCollider", "size": [1, 1]}, {"type": "CMovableItem", "_isYAxis": true, "_min": -2, "_max": 4}]}]},
    {"name": "Zones", "components": [{"type": "CSliderChecker", "_colliderOne": "Zone1", "_colliderTwo": "Zone2",
      "_colliderThree": "Zone3", "_colliderFour": "Zone4", "_countSlider": 9, "_isHelp": )" +
                                              (help ? "true" : "false") + "}]}]}"}});
  game.Reach(1);
  game.Launch();
  game.Get<Zelmora::Tarnwick::AppManagers::MData>().VibrationEnabled = true;
  auto& slider = Place(game, "Slider");
  auto& knob = *slider.Find("Knobs/Knob");
  auto& index = slider.Find("Zones")->GetComponent<CSliderChecker>()->Index;
  auto& renderer = *knob.GetComponent<Engine::SpriteRenderer>();
  const auto vibrations = [&] { return game.device.Vibrations().calls.size(); };
  const std::size_t before = vibrations();

  HeldAt(game, knob, {-4, 2, 0});
  game.device.Frames(2);
  ASSERT_EQ(index.Value(), 4) << "the knob sits in the four stacked zones";
  ExpectColor(renderer.GetColor(), help ? 0.5f : 1, "in the zones");
  if (help)
    EXPECT_EQ(vibrations(), before) << "a tinting slider vibrated";
  else
    EXPECT_EQ(vibrations(), before + 1) << "a counted entry gives one vibration";

  const std::size_t entered = vibrations();
  HeldAt(game, knob, {-4, -1, 0});
  game.device.Frames(2);
  ASSERT_EQ(index.Value(), 0);
  ExpectColor(renderer.GetColor(), 1, "out of the zones");
  EXPECT_EQ(vibrations(), entered) << "a knob leaving a zone vibrated";
}

INSTANTIATE_TEST_SUITE_P(Help, SliderFeedback, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Tinted" : "Vibrating"; });

TEST(HoldPuzzle, TheFingerShowsItsHeldPictureWhileTheButtonIsHeld) {
  MechanicsGame game;
  game.Reach(9);
  game.Launch();
  auto& hold = game.Component<CHoldTimer>("Fingerprint");
  auto& finger = *hold.GetHoldFinger();
  EXPECT_TRUE(Shows(finger, hold.GetHoldFingerInactive()));
  const Vector2 at = game.At("Fingerprint");
  game.device.Press(at);
  game.device.Play(1.5);
  EXPECT_TRUE(Shows(finger, hold.GetHoldFingerActive())) << "held, the finger shows its held picture";
  game.device.Release(at);
  game.device.PlayUntilLifted();
  game.device.Play(0.5);
  EXPECT_TRUE(Shows(finger, hold.GetHoldFingerInactive())) << "let go, it shows its resting picture again";
}

// Level 12: the picture over the bolt stops a tap from picking it, and the cover over the hole stops the bolt from
// being seated; moved aside, neither stops anything.
TEST(Inventory, BlockersStopAPickAndASeat) {
  MechanicsGame game;
  game.Reach(12);
  game.Launch();
  game.device.Tap(game.At("Bolt"));
  game.device.Frames(3);
  EXPECT_EQ(game.picks, 0) << "picked through the picture";
  game.Drag(game.At("Front/Picture"), MechanicsGame::At(Vector3(-3.9f, -1.2f, 0)));
  game.device.Tap(game.At("Bolt"));
  game.device.Frames(3);
  ASSERT_EQ(game.picks, 1);

  const Vector3 hole = game.Object("Hole").GetTransform().Position();
  game.Drag(MechanicsGame::Slot(0), game.At(hole), 30);
  game.device.Play(0.8);
  EXPECT_EQ(game.Object("Hole").Layer(), Layers::Deactivate()) << "seated under the cover";
  EXPECT_EQ(game.drops, 0);
  ASSERT_EQ(game.Tokens().size(), 1u) << "the bolt's token stays in the tray";

  auto cover = game.Object("Slide/Cover").GetTransform().Position();
  game.Drag(game.At(cover), MechanicsGame::At(Vector3(cover.x, 3, 0)));
  game.Drag(MechanicsGame::Slot(0), game.At(hole), 30);
  game.device.Play(0.8);
  EXPECT_EQ(game.Object("Hole").Layer(), Layers::Action()) << "the cover lifted, the bolt is seated";
}

TEST(Inventory, AWeightComesToRestTwoUnitsAboveItsTarget) {
  MechanicsGame game;
  game.Reach(5);
  game.Launch();
  game.Drag(game.At("Front/Plant"), MechanicsGame::At(Vector3(-1.0f, -3.2f, 0)));
  game.device.Tap(game.At("Weight"));
  ASSERT_EQ(game.picks, 1);
  const Vector3 target = game.Object("PlateTarget").GetTransform().Position();
  game.Drag(MechanicsGame::Slot(0), game.At(Vector3(3.6f, -4.3f, 0)), 30);
  ASSERT_TRUE(game.device.PlayUntil([&] { return game.opens > 0; }, 2)) << "the weight was not placed";
  CPickedItem* weight = nullptr;
  for (auto* item : game.Level().GetComponentsInChildren<CPickedItem>())
    if (!item->Owner().IsDestroyed() && item->IsActivate.Value()) weight = item;
  ASSERT_NE(weight, nullptr);
  EXPECT_NEAR(weight->GetTransform().Position().x, target.x, 1e-3f);
  EXPECT_NEAR(weight->GetTransform().Position().y, target.y + 2.0f, 1e-3f);
}

// A first level won while its hint is showing hides the hint at once.
TEST(FirstLevelHint, AWinWhileItPulsesHidesIt) {
  MechanicsGame game;
  game.Reach(1);
  game.Launch();
  auto& hint = *game.Level().GetComponentInChildren<CTutorial>()->GetTutorial();
  ASSERT_TRUE(game.device.PlayUntil([&] { return hint.Enabled(); }, 5));
  game.device.Play(0.5);
  game.device.Tap(game.At("CallPanel/CallButton"));
  ASSERT_TRUE(game.Get<MGame>().IsEndGame.Value());
  game.device.Frame();
  EXPECT_FALSE(hint.Enabled()) << "the hint went on showing over the opening doors";
}

}  // namespace Tests
