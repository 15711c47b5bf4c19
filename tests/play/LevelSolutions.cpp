#include "LevelSolutions.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/items/CDragDropItem.h"
#include "mechanics/tap/CColorChanger.h"

namespace Tests {

using Engine::Vector2;
using Engine::Vector3;
using Zelmora::Tarnwick::Scripts::Components::CColorChanger;
using Zelmora::Tarnwick::Scripts::Components::CDragDropItem;
using Zelmora::Tarnwick::Scripts::Helpers::ItemType;
using Zelmora::Tarnwick::Scripts::Helpers::SpriteName;

namespace {

/// Long enough for any flight, fade or door of a level to finish.
constexpr double Settle = 1.6;

Engine::SceneObject& Find(LevelPlay& play, const std::string& path) { return play.Object(path); }

/// Where the tray shows the token of that kind, wherever the tray is and in whatever order its tokens were picked.
std::optional<Vector2> TokenOnScreen(ItemType kind) {
  for (auto* token : Engine::Application::Current().FindComponents<CDragDropItem>()) {
    if (token->Owner().IsDestroyed() || token->GetItemType() != kind) continue;
    auto* rect = token->GetComponent<Engine::RectTransform>();
    if (!rect) continue;
    auto corners = rect->CanvasCorners();
    float scale = 1;
    if (auto* canvas = rect->RootCanvas())
      if (auto* scaler = canvas->GetComponent<Engine::CanvasScaler>())
        scale = scaler->ScaleFor({Engine::Screen::Width(), Engine::Screen::Height()});
    return (corners[0] + corners[2]) * 0.5f * scale;
  }
  return std::nullopt;
}

/// The token of that kind, once a picked item's token has reached the tray; none if the item is not in the tray.
std::optional<Vector2> WaitForToken(LevelPlay& play, ItemType kind) {
  play.Device().PlayUntil([kind] { return TokenOnScreen(kind).has_value(); }, 1.0);
  return TokenOnScreen(kind);
}

Step Tap(std::string path) {
  return [path](LevelPlay& play) { play.Device().Tap(play.At(path)); };
}
/// Taps a world item if it still lies in the level (an earlier attempt may have picked it).
Step Pick(std::string path) {
  return [path](LevelPlay& play) {
    auto* item = play.Level().Find(path);
    if (item && item->ActiveInHierarchy() && !item->IsDestroyed()) play.Device().Tap(play.At(path));
  };
}
/// A finger from the object at `path` to world height `y`, along its track.
Step DragToY(std::string path, float y, int frames = 20) {
  return [path, y, frames](LevelPlay& play) {
    Vector3 from = Find(play, path).GetTransform().Position();
    play.Device().Drag(play.At(from), play.At(Vector3(from.x, y, 0)), frames);
  };
}
Step TapAt(Vector3 world) {
  return [world](LevelPlay& play) { play.Device().Tap(play.At(world)); };
}
/// A finger from the object at `path` by `by` world units, slowly enough for every frame to see it.
Step DragBy(std::string path, Vector2 by, int frames = 20) {
  return [path, by, frames](LevelPlay& play) {
    Vector3 from = Find(play, path).GetTransform().Position();
    play.Device().Drag(play.At(from), play.At(from + Vector3(by, 0)), frames);
  };
}
/// A finger from the object at `path` to the world point `to`: the same end wherever earlier touches left it.
Step DragTo(std::string path, Vector3 to, int frames = 20) {
  return [path, to, frames](LevelPlay& play) { play.Device().Drag(play.At(path), play.At(to), frames); };
}
/// The tray's token of that kind onto a world point; nothing when the item is not in the tray.
Step DragToken(ItemType kind, Vector3 to, int frames = 30) {
  return [kind, to, frames](LevelPlay& play) {
    if (auto from = WaitForToken(play, kind)) play.Device().Drag(*from, play.At(to), frames);
  };
}
Step Wait(double seconds) {
  return [seconds](LevelPlay& play) { play.Device().Play(seconds); };
}
/// Holds a finger on a point for `seconds`, then lifts it.
Step Hold(std::string path, double seconds) {
  return [path, seconds](LevelPlay& play) {
    auto at = play.At(path);
    play.Device().Press(at);
    play.Device().Play(seconds);
    play.Device().Release(at);
    play.Device().PlayUntilLifted();
  };
}
Step Swipe(Vector2 direction) {
  return [direction](LevelPlay& play) {
    auto from = play.At(Vector3(0, 0.5f, 0));
    play.Device().Drag(from, from + direction * 300.0f, 8);
    play.Device().Play(0.5);  // the plate's flight
  };
}

/// Taps the first tile that differs from its sample until the puzzle is solved; a tap changes the tapped tile to
/// another picture at random. A start that already matches is solved only by a tap, so then the first tile is tapped
/// away from its sample and back.
void MatchTiles(LevelPlay& play) {
  auto* puzzle = Find(play, "Puzzle").GetComponent<CColorChanger>();
  if (!puzzle) throw std::logic_error("the matching level has no puzzle");
  for (int taps = 0; taps < 200 && !puzzle->IsSolved.Value(); ++taps) {
    std::size_t tile = 0;
    while (tile < puzzle->GetSamples().size() &&
           SpriteName(*puzzle->GetSamples()[tile]) == SpriteName(*puzzle->GetSolutions()[tile]->GetSprite()))
      ++tile;
    if (tile == puzzle->GetSamples().size()) tile = 0;
    play.Device().Tap(play.At(puzzle->GetSolutions()[tile]->GetTransform().Position()));
  }
}

/// Taps the dial until it stands upright; each tap turns it a quarter either way at random.
void TurnDialUpright(LevelPlay& play) {
  auto& dial = Find(play, "Dial");
  for (int taps = 0; taps < 200 && std::abs(dial.GetTransform().Rotation().z) > 1e-6f; ++taps) {
    play.Device().Tap(play.At("Dial"));
    play.Device().Play(0.15);
  }
}

/// Types the code; digits that earlier taps left entered are first made up into a wrong code, which the lock clears.
Step TypeCode(std::vector<int> digits) {
  return [digits](LevelPlay& play) {
    auto key = [&play](int digit) -> Engine::SceneObject& { return Find(play, "Keypad/Key" + std::to_string(digit)); };
    auto entered = [&] {
      int count = 0;
      for (int digit = 1; digit <= 9; ++digit)
        count += key(digit).Layer() != Zelmora::Tarnwick::Scripts::Helpers::Layers::Activate();
      return count;
    };
    if (entered() > 0) {
      for (int digit = 1; digit <= 9 && entered() < static_cast<int>(digits.size()); ++digit)
        if (key(digit).Layer() == Zelmora::Tarnwick::Scripts::Helpers::Layers::Activate())
          play.Device().Tap(play.At(key(digit).GetTransform().Position()));
      play.Device().PlayUntil([&] { return entered() == 0; }, 2.0);
    }
    for (int digit : digits) play.Device().Tap(play.At("Keypad/Key" + std::to_string(digit)));
  };
}

std::vector<LevelSolution> Build() {
  const Vector3 socket(3.7f, 0.04f, 0), plate(3.6f, -4.3f, 0), hole(3.7f, 0, 0);
  std::vector<LevelSolution> table;
  table.push_back({1, "taps the call button", {Tap("CallPanel"), Wait(Settle)}, {TapAt({-3.7f, 0, 0}), Wait(1)}});
  table.push_back({2,
                   "picks up the button and drags it from the tray to its socket",
                   {Pick("FallenButton"), DragToken(ItemType::Button, socket), Wait(Settle)},
                   {Pick("FallenButton"), DragToken(ItemType::Button, {-2, 2, 0})}});
  table.push_back({3,
                   "pulls each door beyond 2.6 from the middle",
                   {DragBy("Elevator/DoorLeft", {-2.2f, 0}), DragBy("Elevator/DoorRight", {2.2f, 0}), Wait(0.2)},
                   {DragBy("Elevator/DoorLeft", {-1.0f, 0}), DragBy("Elevator/DoorRight", {1.2f, 0})}});
  table.push_back({4, "taps each tile until it matches the sign", {MatchTiles, Wait(Settle)}, {Tap("Sign")}});
  table.push_back(
      {5,
       "slides the plant aside, takes the weight, drops it on the plate",
       {DragTo("Front/Plant", {-1.0f, -3.2f, 0}), Pick("Weight"), DragToken(ItemType::Weight, plate), Wait(Settle)},
       {Tap("Front/Plant"), DragToken(ItemType::Weight, {0, 2, 0})}});
  table.push_back({6, "taps the dial until it points up", {TurnDialUpright, Wait(Settle)}, {Tap("Dial"), Wait(0.3)}});
  table.push_back({7,
                   "pulls the blind down and types 7 2 9 4",
                   {DragBy("Blind/Pull/Ring", {0, -4}), TypeCode({7, 2, 9, 4}), Wait(3)},
                   {TypeCode({1, 2, 3, 5}), Wait(1.5)}});
  table.push_back({8,
                   "sets each knob on its mark",
                   {DragToY("Knobs/Knob1", 2.2f), DragToY("Knobs/Knob2", 0.2f), DragToY("Knobs/Knob3", 1.2f),
                    DragToY("Knobs/Knob4", -0.6f), Wait(Settle)},
                   {DragToY("Knobs/Knob1", 2.2f), DragToY("Knobs/Knob2", 2.5f), DragToY("Knobs/Knob3", 1.2f),
                    DragToY("Knobs/Knob4", 1.0f), DragToY("Knobs/Knob2", -2)}});
  table.push_back({9,
                   "holds the fingerprint until the five lights are on",
                   {Hold("Fingerprint", 4.3), Wait(Settle)},
                   {Hold("Fingerprint", 2.5), Wait(0.6)}});
  table.push_back({10,
                   "swipes left, up, right, down",
                   {Swipe({-1, 0}), Swipe({0, 1}), Swipe({1, 0}), Swipe({0, -1}), Wait(Settle)},
                   {Swipe({1, 0}), Swipe({0, -1})}});
  table.push_back({11,
                   "takes the screwdriver over the four screws, then turns the dial",
                   {Pick("Screwdriver"),
                    [](LevelPlay& play) {
                      // One drag from screw to screw, all four.
                      auto& device = play.Device();
                      auto token = WaitForToken(play, ItemType::Screwdriver);
                      if (!token) return;
                      device.Press(*token);
                      device.Frame();
                      for (Vector3 screw : {Vector3(-1.3f, 1.8f, 0), Vector3(1.3f, 1.8f, 0), Vector3(1.3f, -0.8f, 0),
                                            Vector3(-1.3f, -0.8f, 0)})
                        for (int i = 0; i < 8; ++i) {
                          device.Move(play.At(screw));
                          device.Frame();
                        }
                      device.Release(play.At(Vector3(-1.3f, -0.8f, 0)));
                      device.PlayUntilLifted();
                    },
                    TurnDialUpright, Wait(Settle)},
                   {Tap("Dial"), Tap("Dial"), Pick("Screwdriver"), DragToken(ItemType::Screwdriver, {3, 3, 0})}});
  table.push_back({12,
                   "moves the picture, takes the bolt, lifts the cover, seats and tightens the bolt",
                   {DragTo("Front/Picture", {-3.9f, -1.2f, 0}), Pick("Bolt"), DragToY("Slide/Cover", 3),
                    DragToken(ItemType::Bolt, hole), Wait(0.8), Pick("Screwdriver"),
                    DragToken(ItemType::ScrewdriverTwo, hole), Wait(Settle)},
                   {Tap("Front/Picture"), DragToY("Slide/Cover", 1)}});
  return table;
}

}  // namespace

const std::vector<LevelSolution>& LevelSolutions() {
  static const std::vector<LevelSolution> table = Build();
  return table;
}

const LevelSolution& SolutionFor(int level) {
  for (auto& entry : LevelSolutions())
    if (entry.level == level) return entry;
  throw std::out_of_range("no solution for level " + std::to_string(level));
}

}  // namespace Tests
