/*
 * Gathers failed requirements as text through chained calls, then reports them together in one
 * error.
 */
#include "mechanics/helpers/LevelCheck.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/data/LevelData.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

std::string LevelName(const Engine::Component& component) {
  if (auto* level = component.Owner().GetComponentInParent<DataContainers::LevelData>()) return level->Owner().Name();
  return component.Owner().Name();
}

// Keeps a reference, so the component must outlive the check.
LevelCheck::LevelCheck(const Engine::Component& component) : _component(component) {}

LevelCheck& LevelCheck::Require(bool holds, const std::string& field, const std::string& problem) {
  // A failure adds a line such as "CElevator.leftDoor: is not set", and later requirements are
  // still tested.
  if (!holds) _problems += "\n  " + field + ": " + problem;
  return *this;
}

// The problems are not cleared, so a second call logs them again.
bool LevelCheck::Passed() const {
  if (_problems.empty()) return true;
  Engine::Logger::Error("[LevelData]: \"" + LevelName(_component) + "\" breaks the limits of its puzzle (object \"" +
                            _component.Owner().Name() + "\"):" + _problems,
                        &_component.Owner());
  return false;
}

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
