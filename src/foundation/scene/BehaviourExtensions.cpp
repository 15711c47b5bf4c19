/*
 * Runs a timer as one routine that waits, acts and starts over while it repeats. Starting hands
 * the routine to the behaviour and returns its task as the handle, which StopBehaviourTimer needs
 * to end it.
 */
#include "foundation/scene/BehaviourExtensions.h"

#include "engine/async/Wait.h"
#include "engine/core/Application.h"

namespace {

double RealTime() { return Engine::Application::Current().GetTime().RealtimeSinceStartup(); }

Engine::Task<> TimerBehaviourRoutine(double delay, bool repeatable, bool ignoreTimeScale,
                                     std::function<void()> action) {
  do {
    if (!ignoreTimeScale) {
      co_await Engine::Delay(delay);
      action();
    } else {
      // Read anew for each round, so a frame's overshoot adds to the period: with a delay of 1
      // second and frames of 0.4, the action runs at about 1.2 and then 2.4 seconds.
      double start = RealTime();
      while (RealTime() - start < delay) co_await Engine::NextFrame();
      action();
      // Without this a zero delay would repeat within one step for ever.
      if (repeatable && delay <= 0) co_await Engine::NextFrame();
    }
  } while (repeatable);
}

}  // namespace

Engine::Task<> BehaviourExtensions::StartBehaviourTimer(Engine::Behaviour* behaviour, double delay, bool repeatable,
                                                        bool ignoreTimeScale, std::function<void()> action) {
  if (!behaviour || behaviour->IsDestroyed()) return {};
  return behaviour->StartRoutine(TimerBehaviourRoutine(delay, repeatable, ignoreTimeScale, std::move(action)));
}

void BehaviourExtensions::StopBehaviourTimer(Engine::Behaviour* behaviour, Engine::Task<>& timer) {
  if (!timer.Valid()) return;
  if (behaviour && !behaviour->IsDestroyed()) behaviour->StopRoutine(timer);
  timer = {};
}
