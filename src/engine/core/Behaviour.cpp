/*
 * Keeps a behaviour's enabled state, its routines and its delayed calls. SetEnabled queues the
 * start that the application runs later, and CallLater lists the behaviour so that the application
 * calls RunDueCalls each frame until no calls are left.
 */
#include "engine/core/Behaviour.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {

void Behaviour::SetEnabled(bool enabled) {
  if (_enabled == enabled) return;
  _enabled = enabled;
  if (IsDestroyed()) return;
  bool run = enabled && Owner().ActiveInHierarchy() && !Owner().IsDestroyed();
  // Hooks run only on a real change of state, and not before WhenCreated has had its turn.
  if (run == _hooksEnabled || !_created) return;
  _hooksEnabled = run;
  try {
    if (run) {
      if (!_started) Application::Current().QueueStart(*this);
      WhenEnabled();
    } else {
      WhenDisabled();
    }
  } catch (...) {
    Logger::CurrentException(run ? "WhenEnabled" : "WhenDisabled");
  }
}

Task<> Behaviour::StartRoutine(Task<> routine) {
  std::erase_if(_routines, [](const Task<>& task) { return task.IsCompleted(); });
  if (!routine.IsCompleted()) {
    // A routine is refused only when the object is inactive; a disabled behaviour on an active
    // object may still start one.
    if (!IsActiveAndEnabled() && !Owner().ActiveInHierarchy())
      routine.Stop();
    else
      _routines.push_back(routine);
  }
  return routine;
}

void Behaviour::StopRoutine(const Task<>& routine) {
  routine.Stop();
  std::erase_if(_routines, [&](const Task<>& task) { return task.State() == routine.State(); });
}

void Behaviour::StopAllRoutines() {
  // Moved out first, so stopping a routine cannot disturb the list being walked.
  auto routines = std::move(_routines);
  _routines.clear();
  for (auto& routine : routines) routine.Stop();
}

void Behaviour::CallLater(std::string name, double seconds, std::function<void()> action) {
  double due = Application::Current().GetTime().GameTime() + seconds;
  _calls.push_back({std::move(name), due, std::move(action)});
  Application::Current().ExpectCalls(*this);
}

void Behaviour::CancelCalls(const std::string& name) {
  std::erase_if(_calls, [&](const PendingCall& call) { return call.name == name; });
}

void Behaviour::CancelAllCalls() { _calls.clear(); }

void Behaviour::RunDueCalls(double now) {
  if (_calls.empty()) return;
  // Due calls leave the list before any runs, so an action may schedule or cancel freely, though
  // cancelling no longer reaches this batch. At 2.0, calls due at 1.5 and 2.0 run, in the order
  // they were added.
  std::vector<PendingCall> due;
  for (auto it = _calls.begin(); it != _calls.end();) {
    if (it->due <= now) {
      due.push_back(std::move(*it));
      it = _calls.erase(it);
    } else {
      ++it;
    }
  }
  Ref<Behaviour> self(this);
  for (auto& call : due) {
    // An earlier action may have destroyed or even freed this behaviour.
    if (!self || IsDestroyed()) return;
    try {
      call.action();
    } catch (...) {
      Logger::CurrentException(call.name.c_str());
    }
  }
}

}  // namespace Engine
