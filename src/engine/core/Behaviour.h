#pragma once
// A component with the engine's hooks. The hooks are public and virtual so that a framework base can tell, from the
// type of &T::WhenCreated, whether class T itself declares one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/BehaviourList.h"
#include "engine/core/Component.h"

namespace Engine {

class Behaviour : public Component {
 public:
  /// Once, when the object is first active with this behaviour on it.
  virtual void WhenCreated() {}
  /// Each time the behaviour becomes enabled on an active object.
  virtual void WhenEnabled() {}
  /// Once, before the first frame in which the behaviour is enabled.
  virtual void WhenStarted() {}
  virtual void WhenDisabled() {}
  /// At the end of the frame in which the behaviour or its object was destroyed, if it was ever created.
  virtual void WhenDestroyed() {}
  // The base's per-frame hooks are empty. The first call of one tells the application that the class has no such
  // hook, and it calls it no more; so an override never calls the base's.
  virtual void EveryFrame() { Lacks(BehaviourWalk::Frame); }
  virtual void EveryLateFrame() { Lacks(BehaviourWalk::LateFrame); }
  virtual void EveryPhysicsStep() { Lacks(BehaviourWalk::PhysicsStep); }
  /// When the application pauses (true) or resumes (false), and once when it quits.
  virtual void WhenApplicationPaused(bool) {}
  virtual void WhenApplicationQuits() {}

  bool Enabled() const { return _enabled; }
  bool HasEnabledSwitch() const override { return true; }
  void SetEnabled(bool enabled) override;
  /// Enabled and on an object that is active in the hierarchy.
  bool IsActiveAndEnabled() const { return _hooksEnabled; }

  /// Keeps a running task as one of this behaviour's routines: it is stopped, never resumed again, when the
  /// behaviour's object is deactivated or destroyed, or by StopRoutine.
  Task<> StartRoutine(Task<> routine);
  void StopRoutine(const Task<>& routine);
  void StopAllRoutines();

  /// Calls `action` after `seconds` of game time, unless cancelled first. `name` groups calls for cancellation.
  void CallLater(std::string name, double seconds, std::function<void()> action);
  void CancelCalls(const std::string& name);
  void CancelAllCalls();

 private:
  friend class SceneObject;
  friend class Application;
  friend class BehaviourList;
  struct PendingCall {
    std::string name;
    double due;
    std::function<void()> action;
  };
  void RunDueCalls(double now);
  void Lacks(BehaviourWalk walk) { _lackedHooks |= Bit(walk); }
  bool LacksHook(BehaviourWalk walk) const { return _lackedHooks & Bit(walk); }
  static std::uint8_t Bit(BehaviourWalk walk) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(walk)); }

  bool _enabled = true;
  bool _created = false;
  bool _started = false;
  bool _hooksEnabled = false;
  std::uint8_t _lackedHooks = 0;
  BehaviourPlaces _places;
  std::vector<Task<>> _routines;
  std::vector<PendingCall> _calls;
};

}  // namespace Engine
