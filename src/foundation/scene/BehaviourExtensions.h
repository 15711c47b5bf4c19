#pragma once
// Delay timers run as routines of a behaviour: they stop with it.
#include <functional>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

class BehaviourExtensions {
 public:
  /// Runs `action` after `delay` seconds of game time, or of real time with `ignoreTimeScale`, and again each
  /// `delay` while `repeatable`; a repeating real-time timer runs at most once a frame. Nothing for no behaviour.
  static Engine::Task<> StartBehaviourTimer(Engine::Behaviour* behaviour, double delay, bool repeatable,
                                            bool ignoreTimeScale, std::function<void()> action);
  static Engine::Task<> StartBehaviourTimer(Engine::Behaviour* behaviour, double delay, bool repeatable,
                                            std::function<void()> action) {
    return StartBehaviourTimer(behaviour, delay, repeatable, false, std::move(action));
  }
  static Engine::Task<> StartBehaviourTimer(Engine::Behaviour* behaviour, double delay, std::function<void()> action) {
    return StartBehaviourTimer(behaviour, delay, false, false, std::move(action));
  }
  /// Stops the timer if its behaviour still exists, and empties the handle.
  static void StopBehaviourTimer(Engine::Behaviour* behaviour, Engine::Task<>& timer);
  /// The behaviour's rectangle, or nullptr.
  static Engine::RectTransform* RectTransform(const Engine::Behaviour& behaviour) {
    return behaviour.Owner().GetComponent<Engine::RectTransform>();
  }
};
