#pragma once
// An animation state machine on a scene object. Each layer of its controller is in one state at a time and plays
// that state's clip on the object and below; triggers move it along the controller's transitions. It steps in the
// Animate stage of every frame while it is enabled on an active object, on game time times its speed.
//
// Clip events call the handlers registered under the event's function name, on this animator:
//   animator.OnEvent("PlayClick", [this](const AnimationEvent&) { PlayClick(); }).AddTo(LifetimeDisposables);
// Each event fires once for each pass of the clip over its time.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"

namespace Engine {

class Animator final : public Behaviour {
 public:
  using EventHandler = std::function<void(const AnimationEvent&)>;

  /// Puts every layer into its default state at time 0; triggers are cleared.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const std::shared_ptr<const AnimatorController>& Controller() const { return _controller; }
  /// The controller's clips; empty without a controller.
  const std::vector<ClipPtr>& Clips() const;

  void SetSpeed(float speed) { _speed = speed; }
  /// Off: a state that names a missing clip, or a transition to a missing state, is passed over silently.
  void SetLogWarnings(bool on) { _logWarnings = on; }

  /// Stays set until a transition uses it or it is reset.
  void SetTrigger(std::string_view name) { _triggers.emplace(name); }
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  int LayerCount() const { return static_cast<int>(_layers.size()); }
  /// The current state of a layer; a default value for a layer that does not exist.
  AnimatorStateInfo CurrentState(int layer = 0) const;
  bool HasState(int layer, int shortNameHash) const;
  /// The hash that AnimatorStateInfo::shortNameHash holds for a state of this name.
  static int StringToHash(std::string_view name);

  /// Calls `handler` for every event of the given function name; ends when the result is disposed.
  Disposable OnEvent(std::string function, EventHandler handler);

  /// Takes the transitions that are due, then advances every layer by `seconds` times the speeds, fires the events
  /// passed and samples the clips. The frame calls it; tests may too.
  void Update(float seconds);

  void WhenCreated() override;

 private:
  struct Layer {
    const AnimatorLayerData* data = nullptr;
    const AnimatorStateData* state = nullptr;
    ClipPtr clip;
    float time = 0;     // seconds in the state, not wrapped
    bool fresh = true;  // events at time 0 are still to fire
  };
  void Enter(Layer& layer, const AnimatorStateData* state);
  const AnimatorStateData* FindState(const Layer& layer, std::string_view name) const;
  bool TakeTransition(Layer& layer, const std::vector<AnimatorTransition>& transitions);
  void FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  float StateSpeed(const Layer& layer) const { return (layer.state ? layer.state->speed : 1) * _speed; }

  std::shared_ptr<const AnimatorController> _controller;
  std::vector<Layer> _layers;
  std::set<std::string, std::less<>> _triggers;
  float _speed = 1;
  bool _logWarnings = true;
  int _generation = 0;  // changes with the controller, so that an event handler that swaps it stops the step
  int _nextHandler = 1;
  std::map<int, std::pair<std::string, EventHandler>> _handlers;
};

}  // namespace Engine
