// Faults of the puzzle systems that were mended, each played where a player meets it: on the shipped levels, through
// the game's managers and touches on the headless device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "MechanicsGame.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "mechanics/elevator/CElevator.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/hold/CHoldTimer.h"
#include "mechanics/movable/CMovableItem.h"
#include "mechanics/swipe/CSwipeDetector.h"
#include "mechanics/tap/CClickedSprite.h"
#include "mechanics/tap/CCodeReader.h"
#include "mechanics/tap/CColorChanger.h"

namespace Tests {

using Engine::Vector2;
using Engine::Vector3;
using namespace Zelmora::Tarnwick::Scripts::Components;
using Zelmora::Tarnwick::Scripts::Helpers::ItemType;
using Zelmora::Tarnwick::Scripts::Helpers::Shows;
using Zelmora::Tarnwick::Scripts::Helpers::SpriteName;

namespace {

/// A finger from the object at `path` to world height `y`, along its track.
void DragToY(MechanicsGame& game, const std::string& path, float y) {
  Vector3 from = game.Object(path).GetTransform().Position();
  game.Drag(game.At(from), MechanicsGame::At(Vector3(from.x, y, from.z)));
}

/// A swipe of 300 pixels over `frames` moves from the middle of the screen.
void Swipe(MechanicsGame& game, Vector2 direction, int frames = 3) {
  auto from = MechanicsGame::At(Vector3(0, 0.5f, 0));
  game.Drag(from, from + direction * 300.0f, frames);
}

std::string Shown(MechanicsGame& game, const std::string& path) {
  return SpriteName(game.Component<Engine::SpriteRenderer>(path));
}

/// Taps the first tile of the matching level that differs from its sample until the puzzle is solved; a start that
/// already matches is solved only by a tap, so then the first tile is tapped away from its sample and back.
void MatchTiles(MechanicsGame& game) {
  auto& puzzle = game.Component<CColorChanger>("Puzzle");
  for (int taps = 0; taps < 200 && !puzzle.IsSolved.Value(); ++taps) {
    int tile = 1;
    while (tile <= 3 && Shown(game, "Tiles/Tile" + std::to_string(tile) + "/Shape") ==
                            Shown(game, "Sign/Sample" + std::to_string(tile)))
      ++tile;
    game.device.Tap(game.At("Tiles/Tile" + std::to_string(tile > 3 ? 1 : tile)));
  }
}

float DialTilt(Engine::SceneObject& dial) { return std::abs(dial.GetTransform().Rotation().z); }

/// Taps the dial, a turn's settling apart, until it stands upright.
void TurnDialUpright(MechanicsGame& game) {
  auto& dial = game.Object("Dial");
  for (int taps = 0; taps < 200 && DialTilt(dial) > 1e-6f; ++taps) {
    game.device.Tap(game.At("Dial"));
    game.device.Play(0.15);
  }
}

/// How far the dial stands from the nearest quarter turn, in degrees.
float OffQuarter(Engine::SceneObject& dial) {
  float rest = std::fmod(std::abs(dial.GetTransform().LocalEulerAngles().z), 90.0f);
  return std::min(rest, 90.0f - rest);
}

CHoldTimer& HoldButton(MechanicsGame& game) { return game.Component<CHoldTimer>("Fingerprint"); }

int LitLights(CHoldTimer& hold) {
  int lit = 0;
  for (auto& light : hold.GetSprites())
    if (!Shows(*light, hold.GetInactiveSprite())) ++lit;
  return lit;
}

std::vector<CPickedItem*> PlacedItems(MechanicsGame& game) {
  std::vector<CPickedItem*> placed;
  for (auto* item : game.Level().GetComponentsInChildren<CPickedItem>(true))
    if (!item->Owner().IsDestroyed() && item->IsActivate.Value()) placed.push_back(item);
  return placed;
}

}  // namespace

// A press that begins on a knob under the UI reaches the knob's collider, but the input manager never publishes its
// start. Dragged out of the UI, the knob followed that touch with the offsets of the knob dragged before it.
TEST(MovableItemFaults, AnItemPressedUnderTheUiFollowsNoTouchWhoseStartItDidNotSee) {
  MechanicsGame game;
  game.Reach(8);
  game.Launch();
  // Along y, the second knob's drag leaves its track's x as the fixed coordinate.
  DragToY(game, "Knobs/Knob2", 0.2f);
  ASSERT_NEAR(game.Object("Knobs/Knob2").GetTransform().LocalPosition().y, 0.2f, 0.05f);

  auto& knob = game.Object("Knobs/Knob1");
  const Vector3 start = knob.GetTransform().LocalPosition();
  const Vector2 at = game.At("Knobs/Knob1");
  auto& blocker = game.BlockAt(at);
  game.device.Frame();
  game.device.Press(at);
  game.device.Frame();
  for (int i = 1; i <= 20; ++i) {
    game.device.Move(at + Vector2(0, 12.0f * i));  // out of the blocker's 120 pixels after five moves
    game.device.Frame();
  }
  ASSERT_TRUE(game.Component<CMovableItem>("Knobs/Knob1").IsBeginMove.Value()) << "the press reached the knob";
  EXPECT_FLOAT_EQ(knob.GetTransform().LocalPosition().x, start.x) << "the knob jumped to another knob's track";
  EXPECT_FLOAT_EQ(knob.GetTransform().LocalPosition().y, start.y);
  game.device.Release(at + Vector2(0, 240));
  game.device.PlayUntilLifted();
  EXPECT_FLOAT_EQ(knob.GetTransform().LocalPosition().y, start.y);

  // A press whose start the knob saw still drags it.
  blocker.Destroy();
  game.device.Frame();
  DragToY(game, "Knobs/Knob1", 2.2f);
  EXPECT_FLOAT_EQ(knob.GetTransform().LocalPosition().x, start.x);
  EXPECT_NEAR(knob.GetTransform().LocalPosition().y, 2.2f, 0.05f);
}

// Taps that come during a running turn start a turn at once; every turn still ends on a quarter, and the dial, turned
// from half a turn, wins whether it reaches upright by going back or by a whole turn.
struct TurnCase {
  int gapFrames;
  std::uint64_t seed;
};

class RotationFaults : public ::testing::TestWithParam<TurnCase> {};

TEST_P(RotationFaults, TapsDuringATurnEndOnQuarterTurnsAndTheUprightDialWins) {
  MechanicsGame game(Templates{}, GetParam().seed);
  game.Reach(6);
  game.Launch();
  auto& dial = game.Object("Dial");
  int pairs = 0;
  for (; pairs < 150 && DialTilt(dial) > 1e-6f; ++pairs) {
    game.device.Tap(game.At("Dial"));
    game.device.Frames(GetParam().gapFrames);
    game.device.Tap(game.At("Dial"));
    game.device.Play(0.2);
    ASSERT_LT(OffQuarter(dial), 1e-3f) << "left between quarter turns after " << pairs + 1 << " pairs of taps";
  }
  ASSERT_LE(DialTilt(dial), 1e-6f) << "never upright";
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 3)) << "the upright dial did not win";
  // Upright, it takes no more taps.
  game.device.Tap(game.At("Dial"));
  game.device.Play(0.2);
  EXPECT_LE(DialTilt(dial), 1e-6f);
  EXPECT_EQ(game.wins, 1);
}

INSTANTIATE_TEST_SUITE_P(Taps, RotationFaults,
                         ::testing::Values(TurnCase{0, 1}, TurnCase{0, 2}, TurnCase{2, 3}, TurnCase{2, 4},
                                           TurnCase{4, 5}, TurnCase{4, 6}, TurnCase{12, 7}, TurnCase{12, 8}),
                         [](const auto& info) {
                           return "Gap" + std::to_string(info.param.gapFrames) + "Seed" +
                                  std::to_string(info.param.seed);
                         });

TEST(RotationFaults, TheDirectionOfATurnIsDrawnAnewForEveryTap) {
  std::set<int> directions;
  for (std::uint64_t seed = 1; seed <= 8 && directions.size() < 2; ++seed) {
    MechanicsGame game(Templates{}, seed);
    game.Reach(6);
    game.Launch();
    auto& dial = game.Object("Dial");
    float before = dial.GetTransform().LocalEulerAngles().z;
    game.device.Tap(game.At("Dial"));
    game.device.Play(0.2);
    float turned = std::remainder(dial.GetTransform().LocalEulerAngles().z - before, 360.0f);
    ASSERT_NEAR(std::abs(turned), 90, 1e-3f);
    directions.insert(turned > 0 ? 1 : -1);
  }
  EXPECT_EQ(directions.size(), 2u) << "every first tap turned the same way";
}

// A rotating picture whose renderer sits on a child: the tap turns the picture's own object, which carries the
// collider and the rotation that decides whether it is upright, and the child turns with it.
TEST(RotationFaults, ATurnTurnsThePicturesOwnObjectNotItsRenderers) {
  MechanicsGame game(Templates{{"Turning", R"({"name": "Turning", "children": [{"name": "Dial", "layer": "Activate",
    "position": [0, 0.5, 11], "rotation": [0, 0, 180], "components": [{"type": "CircleCollider", "radius": 1.12},
      {"type": "CClickedSprite", "_sprite": "Dial/Face", "_spriteType": "Rotate"}, {"type": "CRotateChanger"}],
    "children": [{"name": "Face", "components": [{"type": "SpriteRenderer", "sprite": "art/levels/dial.svg"}]}]}]})"}});
  game.Reach(1);
  game.Launch();
  auto& placed =
      Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("Turning"));
  game.device.Frames(3);
  auto& dial = *placed.Find("Dial");
  auto& face = *placed.Find("Dial/Face");
  const auto at = MechanicsGame::At(dial.GetTransform().Position());
  game.device.Tap(at);
  game.device.Play(0.15);
  EXPECT_NEAR(DialTilt(dial), std::sin(3.14159265f / 4), 1e-4f) << "a quarter turn from half a turn";
  for (int taps = 0; taps < 200 && DialTilt(dial) > 1e-6f; ++taps) {
    game.device.Tap(at);
    game.device.Play(0.15);
  }
  ASSERT_LE(DialTilt(dial), 1e-6f) << "never upright";
  EXPECT_LE(std::abs(face.GetTransform().LocalRotation().z), 1e-6f) << "the renderer's own object turned";
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.opens > 0; }, 2))
      << "the upright picture faded and opened nothing";
}

TEST(MatchingFaults, ASolvedMatchingPuzzleTakesNoMoreTaps) {
  MechanicsGame game;
  game.Reach(4);
  game.Launch();
  MatchTiles(game);
  std::vector<std::string> solved;
  for (int tile = 1; tile <= 3; ++tile) {
    solved.push_back(Shown(game, "Tiles/Tile" + std::to_string(tile) + "/Shape"));
    ASSERT_EQ(solved.back(), Shown(game, "Sign/Sample" + std::to_string(tile)));
  }
  for (int round = 0; round < 3; ++round)
    for (int tile = 1; tile <= 3; ++tile) game.device.Tap(game.At("Tiles/Tile" + std::to_string(tile)));
  for (int tile = 1; tile <= 3; ++tile)
    EXPECT_EQ(Shown(game, "Tiles/Tile" + std::to_string(tile) + "/Shape"), solved[tile - 1]) << "tile " << tile;
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 3));
  game.device.Play(1);
  EXPECT_EQ(game.opens, 3) << "one opening per faded tile, and no fade again";
  EXPECT_EQ(game.wins, 1);
}

// The input manager publishes a touch end only when its pixel differs from the last one; a hold that waited for it
// went on filling the lights with no finger down.
struct ReleaseCase {
  const char* name;
  Vector2 fromPreviousRelease;
};

class HoldFaults : public ::testing::TestWithParam<ReleaseCase> {};

TEST_P(HoldFaults, ALiftedFingerEndsTheHoldWhereverItLifts) {
  MechanicsGame game;
  game.Reach(9);
  game.Launch();
  auto& hold = HoldButton(game);
  const Vector2 at = game.At("Fingerprint");
  auto holdFor = [&](double seconds, Vector2 release) {
    game.device.Press(at);
    game.device.Play(seconds);
    game.device.Release(release);
    game.device.PlayUntilLifted();
  };
  holdFor(1.5, at);
  game.device.Play(1.0);
  ASSERT_EQ(LitLights(hold), 0);
  ASSERT_FALSE(hold.IsHold.Value());

  holdFor(1.5, at + GetParam().fromPreviousRelease);
  ASSERT_GE(hold.Index.Value(), 2);
  game.device.Play(6.0);
  EXPECT_EQ(LitLights(hold), 0) << "the lights went on filling with no finger down";
  EXPECT_FALSE(hold.IsHold.Value());
  EXPECT_EQ(game.opens, 0);

  // The button can be held again, and a full hold wins.
  holdFor(4.3, at);
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 3));
}

INSTANTIATE_TEST_SUITE_P(Releases, HoldFaults,
                         ::testing::Values(ReleaseCase{"OnThePixelOfThePreviousRelease", {0, 0}},
                                           ReleaseCase{"ElsewhereOnTheButton", {12, -8}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Quick presses and releases on the fingerprint, played frame by frame at 60 frames a second. A release during the
// lights' going out began a second unlighting; the one that ended last ended a hold begun since, the next press ran a
// second routine beside the first, and the two lit past the last light.
struct TouchStep {
  double at;
  std::function<void(MechanicsGame&, Vector2 fingerprint)> touch;
};

struct HoldSequence {
  const char* name;
  std::vector<TouchStep> steps;
  /// The press that is held to the end; the door opens the lights' count less one second after it.
  double lastPress;
};

class HoldSequences : public ::testing::TestWithParam<HoldSequence> {};

TEST_P(HoldSequences, AHoldHasOneRoutineAndOneUnlightingAndNeverLightsPastTheLastLight) {
  auto& param = GetParam();
  MechanicsGame game;
  game.Reach(9);
  game.Launch();
  auto& hold = HoldButton(game);
  const int lights = static_cast<int>(hold.GetSprites().size());
  const Vector2 fingerprint = game.At("Fingerprint");
  const double start = game.device.GetClock().Now();
  auto played = [&] { return game.device.GetClock().Now() - start; };
  double opened = -1;
  std::size_t next = 0;
  while (played() < param.lastPress + lights + 1.5) {
    for (; next < param.steps.size() && param.steps[next].at <= played() + 1e-9; ++next)
      param.steps[next].touch(game, fingerprint);
    game.device.Frame();
    ASSERT_LE(hold.Index.Value(), lights) << "at " << played() << " s";
    if (opened < 0 && game.opens > 0) opened = played();
  }
  EXPECT_EQ(game.opens, 1);
  EXPECT_NEAR(opened, param.lastPress + lights - 1, 0.05) << "the door opened at " << opened << " s";
  EXPECT_EQ(LitLights(hold), lights);
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 3));
}

namespace {
/// A press, or a release, `pixels` to the right of the fingerprint's middle.
TouchStep PressAt(double at, float pixels) {
  return {at,
          [pixels](MechanicsGame& game, Vector2 fingerprint) { game.device.Press(fingerprint + Vector2(pixels, 0)); }};
}
TouchStep ReleaseAt(double at, float pixels) {
  return {at, [pixels](MechanicsGame& game, Vector2 fingerprint) {
            game.device.Release(fingerprint + Vector2(pixels, 0));
          }};
}
TouchStep MoveTo(double at, Vector2 offset) {
  return {at, [offset](MechanicsGame& game, Vector2 fingerprint) { game.device.Move(fingerprint + offset); }};
}
TouchStep LoseFocus(double at) {
  return {at, [](MechanicsGame& game, Vector2) { game.device.App().Static<Engine::RawInputQueue>().focusLost = true; }};
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(
    Touches, HoldSequences,
    ::testing::Values(HoldSequence{"FourQuickPresses",
                                   {PressAt(0.00, 0), ReleaseAt(0.30, 0), PressAt(0.31, 3), ReleaseAt(0.32, 3),
                                    PressAt(0.35, 6), ReleaseAt(0.50, 6), PressAt(0.60, 9)},
                                   0.60},
                      HoldSequence{"FocusLostInPlaceOfTheSecondRelease",
                                   {PressAt(0.00, 0), ReleaseAt(0.30, 0), PressAt(0.31, 3), LoseFocus(0.32),
                                    PressAt(0.35, 6), ReleaseAt(0.50, 6), PressAt(0.60, 9)},
                                   0.60},
                      HoldSequence{"SlidOffTheFingerprintAndBack",
                                   {PressAt(0.00, 0), MoveTo(1.50, {0, -300}), MoveTo(2.05, {3, 0}), ReleaseAt(2.15, 3),
                                    PressAt(2.17, 6), ReleaseAt(2.25, 6), PressAt(2.30, 9)},
                                   2.30}),
    [](const auto& info) { return std::string(info.param.name); });

// A second swipe during a flight flew the same picture again, and both flights counted.
class SwipeFaults : public ::testing::TestWithParam<int> {};

TEST_P(SwipeFaults, ASwipeDuringAFlightIsIgnored) {
  MechanicsGame game;
  game.Reach(10);
  game.Launch();
  auto& swipes = game.Component<CSwipeDetector>("Swipes");
  auto twice = [&](Vector2 direction) {
    Swipe(game, direction);
    game.device.Frames(GetParam());
    Swipe(game, direction);
    game.device.Play(0.5);
  };
  twice({-1, 0});
  EXPECT_EQ(swipes.Index.Value(), 1) << "the second left swipe skipped an answer";
  EXPECT_NEAR(game.Object("Plates/Plate1").GetTransform().Position().x, -7.5f, 1e-3f);
  Swipe(game, {0, 1});
  game.device.Play(0.5);
  EXPECT_EQ(swipes.Index.Value(), 2);
  EXPECT_NEAR(game.Object("Plates/Plate2").GetTransform().Position().y, 12.5f, 1e-3f);
  Swipe(game, {1, 0});
  game.device.Play(0.5);
  twice({0, -1});
  EXPECT_EQ(swipes.Index.Value(), 4) << "the last answer was counted twice";
  Swipe(game, {0, -1});
  game.device.Play(0.5);
  EXPECT_EQ(swipes.Index.Value(), 4);
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 3));
  EXPECT_EQ(game.opens, 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, SwipeFaults, ::testing::Values(0, 6),
                         [](const auto& info) { return "Gap" + std::to_string(info.param) + "Frames"; });

// A picture of a puzzle destroyed while a step of that puzzle waits: the step goes on without it, and the level is
// still won.
struct PartGoneCase {
  int level;
  const char* name;
  void (*play)(MechanicsGame&);
};

class PartGoneFaults : public ::testing::TestWithParam<PartGoneCase> {};

TEST_P(PartGoneFaults, AStepAfterAWaitGoesOnWithoutAPictureDestroyedMeanwhile) {
  MechanicsGame game;
  game.Reach(GetParam().level);
  game.Launch();
  GetParam().play(game);
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 6));
  for (auto& error : game.Errors()) ADD_FAILURE() << error;
}

namespace {
void Destroy(Engine::Component* part) {
  ASSERT_NE(part, nullptr);
  part->Owner().DestroyComponent(*part);
}

/// Whether the dial's next tap turns it upright: the generator's next draw, read from a copy of it.
bool NextTapTurnsUpright(MechanicsGame& game, CClickedSprite& dial) {
  Engine::Random next = game.device.App().GetRandom();
  return (dial.Turn.quarters + (next.Range(0, 2) == 1 ? 1 : -1)) % 4 == 0;
}

void DialGoneDuringItsLastTurn(MechanicsGame& game) {
  auto& dial = game.Component<CClickedSprite>("Dial");
  for (int taps = 0; taps < 200 && !NextTapTurnsUpright(game, dial); ++taps) {
    game.device.Tap(game.At("Dial"));
    game.device.Play(0.15);
  }
  game.device.Tap(game.At("Dial"));
  Destroy(dial.GetSprite());
}

void GridGoneDuringTheCheck(MechanicsGame& game) {
  auto ring = game.Object("Blind/Pull/Ring").GetTransform().Position();
  game.Drag(game.At(ring), MechanicsGame::At(ring + Vector3(0, -4, 0)));
  for (int digit : {7, 2, 9, 4}) game.device.Tap(game.At("Keypad/Key" + std::to_string(digit)));
  Destroy(game.Level().GetComponentInChildren<CCodeReader>()->GetGrid());
}

void FingerGoneWhileTheLightsGoOut(MechanicsGame& game) {
  const Vector2 at = game.At("Fingerprint");
  game.device.Press(at);
  game.device.Play(1.5);
  game.device.Release(at + Vector2(5, 0));
  game.device.PlayUntilLifted();
  Destroy(HoldButton(game).GetHoldFinger());
  game.device.Play(1.0);
  ASSERT_FALSE(HoldButton(game).IsHold.Value());
  game.device.Press(at);
  game.device.Play(4.3);
}
}  // namespace

INSTANTIATE_TEST_SUITE_P(Levels, PartGoneFaults,
                         ::testing::Values(PartGoneCase{6, "DialGoneDuringItsLastTurn", DialGoneDuringItsLastTurn},
                                           PartGoneCase{7, "GridGoneDuringTheCheck", GridGoneDuringTheCheck},
                                           PartGoneCase{9, "FingerGoneWhileTheLightsGoOut",
                                                        FingerGoneWhileTheLightsGoOut}),
                         [](const auto& info) { return "Level" + std::to_string(info.param.level) + info.param.name; });

// One placement gives up one token, also when the finger lifts on the frame of the contact, and when the drag of a
// token behind the first goes on after it; the placed item ends on its target whatever the finger does then.
struct PlacementCase {
  const char* name;
  int tokens;
  int draggedSlot;
  /// Frames of moving away after the item is placed, before the finger lifts.
  int movesAfter;
};

class PlacementFaults : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementFaults, OnePlacementTakesOneTokenAndTheItemEndsOnItsTarget) {
  auto& param = GetParam();
  MechanicsGame game;
  game.Reach(2);
  game.Launch();
  game.device.Tap(game.At("FallenButton"));
  ASSERT_EQ(game.picks, 1);
  for (int more = 1; more < param.tokens; ++more) game.AddToken(ItemType::Button);
  game.device.Frame();
  ASSERT_EQ(game.Tokens().size(), std::size_t(param.tokens));

  const Vector3 target = game.Object("Socket/Target").GetTransform().Position();
  const Vector2 from = MechanicsGame::Slot(param.draggedSlot), to = game.At(target);
  const Vector2 away = game.At(target + Vector3(-3, 3, 0));
  const Vector2 near = game.At(target + Vector3(0, -2.5f, 0));
  game.device.Press(from);
  game.device.Frame();
  for (int i = 1; i <= 20; ++i) {
    game.device.Move(from + (near - from) * (i / 20.0f));
    game.device.Frame();
  }
  ASSERT_TRUE(PlacedItems(game).empty());
  // One move onto the target: the item meets it in the next frame's physics step, where a release queued with the
  // move also arrives, so no drag event follows the contact.
  game.device.Move(to);
  Vector2 lift = to;
  for (int i = 1; i <= param.movesAfter; ++i) {
    game.device.Frame();
    lift = to + (away - to) * (float(i) / param.movesAfter);
    game.device.Move(lift);
  }
  game.device.Release(lift);
  game.device.PlayUntilLifted();
  game.device.Play(0.7);

  EXPECT_EQ(game.drops, 1);
  EXPECT_EQ(game.Tokens().size(), std::size_t(param.tokens - 1));
  auto placed = PlacedItems(game);
  ASSERT_EQ(placed.size(), 1u);
  auto position = placed[0]->GetTransform().Position();
  EXPECT_NEAR(position.x, target.x, 1e-3f) << "pulled off its target";
  EXPECT_NEAR(position.y, target.y, 1e-3f);
  EXPECT_TRUE(game.device.PlayUntil([&] { return game.wins > 0; }, 3));
  EXPECT_EQ(game.drops, 1);
}

INSTANTIATE_TEST_SUITE_P(Drags, PlacementFaults,
                         ::testing::Values(PlacementCase{"OneTokenLiftedAtOnce", 1, 0, 0},
                                           PlacementCase{"OneTokenMovedOn", 1, 0, 45},
                                           PlacementCase{"SecondOfThreeMovedOn", 3, 1, 45},
                                           PlacementCase{"LastOfThreeLiftedAtOnce", 3, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Touches that leave a wait, tween or routine running, then the level is replaced at once: nothing of the level that
// is gone acts on the fresh one.
struct PendingCase {
  int level;
  const char* name;
  std::function<void(MechanicsGame&)> touches;
};

class LevelGoneFaults : public ::testing::TestWithParam<PendingCase> {};

TEST_P(LevelGoneFaults, NothingOfALevelThatIsGoneActsOnTheNextOne) {
  auto& param = GetParam();
  MechanicsGame game;
  game.Reach(param.level);
  game.Launch();
  param.touches(game);
  MechanicsGame::ClearRecorded();
  game.ReplaceLevel();
  ASSERT_EQ(game.LevelNumber(), param.level);
  auto* elevator = game.Level().GetComponentInChildren<CElevator>();
  ASSERT_NE(elevator, nullptr);
  const float left = elevator->leftDoor->GetTransform().Position().x;
  const float right = elevator->rightDoor->GetTransform().Position().x;
  if (Engine::Input::Current().TouchCount() > 0) {  // a finger still down from the touches lifts now
    game.device.Release(MechanicsGame::At(Vector3(0, -8, 0)));
    game.device.PlayUntilLifted();
  }
  game.device.Play(4);
  EXPECT_EQ(game.opens, 0);
  EXPECT_EQ(game.wins, 0);
  EXPECT_FLOAT_EQ(elevator->leftDoor->GetTransform().Position().x, left);
  EXPECT_FLOAT_EQ(elevator->rightDoor->GetTransform().Position().x, right);
  EXPECT_TRUE(game.Get<Zelmora::Tarnwick::AppManagers::MGame>().AnswersCollection.Items().empty());
  for (auto& error : game.Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, LevelGoneFaults,
    ::testing::Values(PendingCase{1, "DoorsOpening",
                                  [](MechanicsGame& game) { game.device.Tap(game.At("CallPanel")); }},
                      PendingCase{2, "ButtonGliding",
                                  [](MechanicsGame& game) {
                                    game.device.Tap(game.At("FallenButton"));
                                    game.Drag(MechanicsGame::Slot(0),
                                              game.At(game.Object("Socket/Target").GetTransform().Position()), 30);
                                  }},
                      PendingCase{4, "TilesFading", MatchTiles}, PendingCase{6, "DialFading", TurnDialUpright},
                      PendingCase{7, "CodeChecking",
                                  [](MechanicsGame& game) {
                                    auto ring = game.Object("Blind/Pull/Ring").GetTransform().Position();
                                    game.Drag(game.At(ring), MechanicsGame::At(ring + Vector3(0, -4, 0)));
                                    for (int digit : {7, 2, 9, 4})
                                      game.device.Tap(game.At("Keypad/Key" + std::to_string(digit)));
                                  }},
                      PendingCase{7, "WrongCodeClearing",
                                  [](MechanicsGame& game) {
                                    auto ring = game.Object("Blind/Pull/Ring").GetTransform().Position();
                                    game.Drag(game.At(ring), MechanicsGame::At(ring + Vector3(0, -4, 0)));
                                    for (int digit : {1, 2, 3, 5})
                                      game.device.Tap(game.At("Keypad/Key" + std::to_string(digit)));
                                  }},
                      PendingCase{8, "MarkersFading",
                                  [](MechanicsGame& game) {
                                    DragToY(game, "Knobs/Knob1", 2.2f);
                                    DragToY(game, "Knobs/Knob2", 0.2f);
                                    DragToY(game, "Knobs/Knob3", 1.2f);
                                    DragToY(game, "Knobs/Knob4", -0.6f);
                                  }},
                      PendingCase{9, "FingerHolding",
                                  [](MechanicsGame& game) {
                                    game.device.Press(game.At("Fingerprint"));
                                    game.device.Play(3.5);
                                  }},
                      PendingCase{9, "LightsGoingOut",
                                  [](MechanicsGame& game) {
                                    game.device.Press(game.At("Fingerprint"));
                                    game.device.Play(3.5);
                                    game.device.Release(game.At("Fingerprint") + Vector2(5, 0));
                                    game.device.PlayUntilLifted();
                                  }},
                      PendingCase{10, "PlateFlying",
                                  [](MechanicsGame& game) {
                                    for (Vector2 direction : {Vector2(-1, 0), Vector2(0, 1), Vector2(1, 0)}) {
                                      Swipe(game, direction, 8);
                                      game.device.Play(0.5);
                                    }
                                    Swipe(game, {0, -1}, 8);
                                  }}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level) + info.param.name; });

// Level data that breaks a puzzle's limits is refused with one error that names the level and the field; the puzzle
// stays inert under taps and swipes.
struct BrokenCase {
  const char* name;
  const char* field;
  const char* children;
};

class BrokenLevelData : public ::testing::TestWithParam<BrokenCase> {};

namespace {
const char* Picture = R"("components": [{"type": "SpriteRenderer", "sprite": "art/levels/shape-circle.svg"}])";

std::string Object(const std::string& name, const std::string& body) {
  return R"({"name": ")" + name + R"(", )" + body + "}";
}
}  // namespace

TEST_P(BrokenLevelData, IsAnErrorThatNamesTheLevelAndTheFieldAndStaysInert) {
  auto& param = GetParam();
  const std::string level = R"({"name": "Level 99", "components": [{"type": "LevelData"}], "children": [)" +
                            Object("Sample", Picture) + ", " + Object("Second", Picture) + ", " +
                            R"({"name": "Tile", "layer": "Activate", "position": [0, 0.5, 11], "components": [
                              {"type": "SpriteRenderer", "sprite": "art/levels/shape-circle.svg"},
                              {"type": "BoxCollider", "size": [3, 3]},
                              {"type": "CClickedSprite", "_sprite": "Tile", "_spriteType": "Clicked"},
                              {"type": "CAnswerWriter", "_number": 3}]}, )" +
                            param.children + "]}";
  MechanicsGame game(Templates{{"Broken", level}});
  game.Reach(1);
  game.Launch();
  MechanicsGame::ClearRecorded();
  auto& placed = Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("Broken"));
  game.device.Frames(3);
  auto errors = game.Errors();
  ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
  EXPECT_NE(errors[0].find("\"Level 99\""), std::string::npos) << errors[0];
  EXPECT_NE(errors[0].find(param.field), std::string::npos) << errors[0];

  const std::string tile = SpriteName(*placed.Find("Tile")->GetComponent<Engine::SpriteRenderer>());
  for (int i = 0; i < 3; ++i) game.device.Tap(MechanicsGame::At(Vector3(0, 0.5f, 0)));
  Swipe(game, {-1, 0}, 8);
  game.device.Press(MechanicsGame::At(Vector3(0, 0.5f, 0)));
  game.device.Play(2);
  game.device.Release(MechanicsGame::At(Vector3(0, 0.5f, 0)));
  game.device.PlayUntilLifted();
  game.device.Play(2);
  EXPECT_EQ(SpriteName(*placed.Find("Tile")->GetComponent<Engine::SpriteRenderer>()), tile);
  EXPECT_EQ(game.opens, 0);
  EXPECT_EQ(game.Errors().size(), 1u) << ::testing::PrintToString(game.Errors());
}

INSTANTIATE_TEST_SUITE_P(
    Limits, BrokenLevelData,
    ::testing::Values(
        BrokenCase{"TooFewDistinctPictures", "CColorChanger._solutionSprites",
                   R"({"name": "Puzzle", "components": [{"type": "CColorChanger",
                       "_sampleSprites": ["art/levels/shape-circle.svg"],
                       "_solutionSprites": ["art/levels/shape-circle.svg", "art/levels/shape-circle.svg"],
                       "_samples": ["Sample"], "_solutions": ["Tile"]}]})"},
        BrokenCase{"FewerSolutionsThanSamples", "CColorChanger._solutions",
                   R"({"name": "Puzzle", "components": [{"type": "CColorChanger",
                       "_sampleSprites": ["art/levels/shape-circle.svg"],
                       "_solutionSprites": ["art/levels/shape-circle.svg", "art/levels/shape-star.svg"],
                       "_samples": ["Sample", "Second"], "_solutions": ["Tile"]}]})"},
        BrokenCase{"FewerPicturesThanAnswers", "CSwipeDetector._sprites",
                   R"({"name": "Swipes", "components": [{"type": "CSwipeDetector",
                       "_answers": ["Left", "Up"], "_sprites": ["Sample"]}]})"},
        BrokenCase{"AnUnknownDirection", "CSwipeDetector._answers",
                   R"({"name": "Swipes", "components": [{"type": "CSwipeDetector",
                       "_answers": ["left"], "_sprites": ["Sample"]}]})"},
        BrokenCase{"ACodeLockWithoutItsGrid", "CCodeReader._grid",
                   R"({"name": "Keypad", "components": [{"type": "CCodeReader",
                       "_answers": ["Tile"], "_clickedSprites": ["Tile"]}]})"},
        BrokenCase{"AHoldButtonWithoutItsFinger", "CHoldTimer._holdFinger",
                   R"({"name": "Hold", "components": [{"type": "CHoldTimer", "_sprites": ["Sample"]}]})"},
        BrokenCase{"ASliderWithoutItsFourthZone", "CSliderChecker._colliderFour",
                   R"({"name": "Sliders", "components": [{"type": "CSliderChecker", "_colliderOne": "Tile",
                       "_colliderTwo": "Tile", "_colliderThree": "Tile", "_countSlider": 1}]})"},
        BrokenCase{"ADistanceGoalWithoutItsSecondItem", "CDistanceChecker._objTwo",
                   R"({"name": "Doors", "components": [{"type": "CDistanceChecker", "_isXAxis": true}]})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BrokenLevelData, AnUnknownItemKindIsAnErrorThatNamesTheTemplateAndTheField) {
  MechanicsGame game(Templates{{"BrokenItem", R"({"name": "Level 99", "children": [{"name": "Item", "components": [
    {"type": "CircleCollider", "radius": 0.5, "isTrigger": true},
    {"type": "CPickedItem", "_itemType": "Hammer", "_collider": "Item"}]}]})"}});
  try {
    Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("BrokenItem"));
    ADD_FAILURE() << "an unknown item kind loaded";
  } catch (const std::exception& error) {
    std::string text = error.what();
    EXPECT_NE(text.find("BrokenItem"), std::string::npos) << text;
    EXPECT_NE(text.find("_itemType"), std::string::npos) << text;
  }
}

// Item and picture kinds may be given by their declared numbers, gaps and all, as well as by name; any other number
// is an error that names the template and the place.
TEST(LevelData, ItemAndPictureKindsTakeTheirDeclaredNumbers) {
  struct KindCase {
    const char* kind;  // a JSON value
    int item;          // the ItemType it gives, or -1 for an error
    int sprite;        // the SpriteType it gives, or -1 for an error
  };
  const KindCase cases[] = {{"0", 0, 0},       {"2", 2, -1},     {"4", 4, 4},          {"6", 6, 6},
                            {"8", 8, -1},      {"4.0", 4, 4},    {"1", -1, -1},        {"3", -1, -1},
                            {"5", -1, -1},     {"-2", -1, -1},   {"9", -1, -1},        {"0.5", -1, -1},
                            {"1e300", -1, -1}, {"true", -1, -1}, {R"("Bolt")", 4, -1}, {R"("Rotate")", -1, 6}};
  MechanicsGame game;
  const auto folder = game.device.App().Settings().assetFolder;
  int written = 0;
  for (auto& kind : cases) {
    for (const bool item : {true, false}) {
      SCOPED_TRACE(std::string(item ? "_itemType " : "_spriteType ") + kind.kind);
      const std::string name = "Kinds" + std::to_string(written++);
      std::ofstream(folder / (name + ".json"))
          << (item ? std::string(R"({"name": "Kinds", "children": [{"name": "Item", "components": [
                       {"type": "CircleCollider", "radius": 0.5, "isTrigger": true},
                       {"type": "CPickedItem", "_collider": "Item", "_itemType": )")
                   : std::string(R"({"name": "Kinds", "children": [{"name": "Item", "components": [
                       {"type": "SpriteRenderer", "sprite": "art/levels/dial.svg"},
                       {"type": "CClickedSprite", "_sprite": "Item", "_spriteType": )"))
          << kind.kind << "}]}]}";
      const int expected = item ? kind.item : kind.sprite;
      try {
        auto& placed =
            Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate(name));
        auto& object = *placed.Find("Item");
        EXPECT_EQ(item ? static_cast<int>(object.GetComponent<CPickedItem>()->GetItemType())
                       : static_cast<int>(object.GetComponent<CClickedSprite>()->GetSpriteType()),
                  expected);
        placed.Destroy();
      } catch (const Engine::AssetError& error) {
        const std::string text = error.what();
        EXPECT_EQ(expected, -1) << text;
        const auto place = "assets/" + name + ".json: /children/0/components/1/" + (item ? "_itemType" : "_spriteType");
        EXPECT_NE(text.find(place), std::string::npos) << text;
      }
    }
  }
}

// A tap on a collider of a puzzle's layer that lacks the puzzle's component does nothing.
struct StrayCase {
  int level;
  const char* layer;
};

class StrayColliders : public ::testing::TestWithParam<StrayCase> {};

TEST_P(StrayColliders, ATapOnAColliderWithoutTheExpectedComponentDoesNothing) {
  auto& param = GetParam();
  MechanicsGame game(Templates{{"Stray", std::string(R"({"name": "Stray", "layer": ")") + param.layer +
                                             R"(", "components": [{"type": "BoxCollider", "size": [1.5, 1.5]}]})"}});
  game.Reach(param.level);
  game.Launch();
  const Vector3 at(0, -7.5f, 11);
  Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("Stray"), at,
                                               Engine::Quaternion(1, 0, 0, 0), &game.Level());
  game.device.Frame();
  auto snapshot = [&] {
    std::string state;
    for (auto* sprite : game.Level().GetComponentsInChildren<Engine::SpriteRenderer>(true)) {
      auto& transform = sprite->GetTransform();
      state += sprite->Owner().Name() + ":" + sprite->Art().path + "@" + std::to_string(transform.Rotation().z) + "," +
               std::to_string(sprite->Owner().Layer()) + ";";
    }
    return state;
  };
  const std::string before = snapshot();
  MechanicsGame::ClearRecorded();
  for (int i = 0; i < 3; ++i) {
    game.device.Tap(MechanicsGame::At(at));
    game.device.Play(0.3);
  }
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(game.picks, 0);
  EXPECT_TRUE(game.Get<Zelmora::Tarnwick::AppManagers::MGame>().AnswersCollection.Items().empty());
  for (auto& error : game.Errors()) ADD_FAILURE() << error;
}

INSTANTIATE_TEST_SUITE_P(Levels, StrayColliders,
                         ::testing::Values(StrayCase{2, "PickedItem"}, StrayCase{4, "Activate"},
                                           StrayCase{6, "Activate"}, StrayCase{7, "Activate"}),
                         [](const auto& info) {
                           return "Level" + std::to_string(info.param.level) + info.param.layer;
                         });

}  // namespace Tests
