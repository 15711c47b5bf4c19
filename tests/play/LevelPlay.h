#pragma once
// What a level's solution needs from a running game: its device and the placed level, with the screen pixels of the
// level's objects and of the tray's slots.
#include <stdexcept>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "platform/headless/HeadlessDevice.h"

namespace Tests {

class LevelPlay {
 public:
  virtual ~LevelPlay() = default;
  virtual Engine::HeadlessDevice& Device() = 0;
  /// The placed level that is being played.
  virtual Engine::SceneObject& Level() = 0;

  /// The screen pixel of a world point, through the main camera.
  static Engine::Vector2 At(Engine::Vector3 world) {
    auto* camera = Engine::Camera::Main();
    if (!camera) throw std::logic_error("no main camera");
    auto screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
  }
  /// The screen pixel of the level's object at `path` ("Keypad/Key7").
  Engine::Vector2 At(const std::string& path) { return At(Object(path).GetTransform().Position()); }
  /// The screen pixel of tray slot `index` (0 is the first), where the tray sits on every screen.
  static Engine::Vector2 Slot(int index) { return {200.0f + 170.0f * index, 1920.0f - 1660.0f}; }
  Engine::SceneObject& Object(const std::string& path) {
    auto* found = Level().Find(path);
    if (!found) throw std::logic_error("the level has no object \"" + path + "\"");
    return *found;
  }
};

}  // namespace Tests
