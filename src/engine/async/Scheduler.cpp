/*
 * Holds callbacks in one queue per moment and one timer list per clock, and runs them when the
 * frame loop calls in. Each entry shares a flag with its Handle: Cancel only sets it, and the
 * entry is discarded when its queue next runs. RunTimers picks out the due entries and passes them
 * to RunQueue, as the moments do directly.
 */
#include "engine/async/Scheduler.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Engine {

Scheduler::Handle Scheduler::At(Moment moment, std::function<void()> callback) {
  auto canceled = std::make_shared<bool>(false);
  _moments[static_cast<int>(moment)].push_back({0, _order++, std::move(callback), canceled});
  return Handle(canceled);
}

Scheduler::Handle Scheduler::After(TimeKind clock, double seconds, std::function<void()> callback) {
  auto canceled = std::make_shared<bool>(false);
  int index = static_cast<int>(clock);
  // A negative delay counts as zero; the callback still waits for the next RunTimers on this
  // clock.
  _timers[index].push_back({_now[index] + std::max(0.0, seconds), _order++, std::move(callback), canceled});
  return Handle(canceled);
}

void Scheduler::RunQueue(std::vector<Entry>& queue) {
  // Emptying the queue first lets callbacks add to it without disturbing this loop; what they add
  // waits for the next run.
  auto running = std::move(queue);
  queue.clear();
  for (auto& entry : running) {
    if (*entry.canceled) continue;
    *entry.canceled = true;
    try {
      entry.callback();
    } catch (...) {
      Logger::CurrentException("Scheduled callback");
    }
  }
}

void Scheduler::RunTimers(int clock) {
  auto& timers = _timers[clock];
  std::vector<Entry> due;
  auto split = std::stable_partition(timers.begin(), timers.end(), [&](const Entry& entry) {
    // The tolerance absorbs rounding: a timer due at 2.0 runs when the clock reads 1.9999999995.
    // Canceled entries also leave the list here, and RunQueue skips them.
    return entry.due > _now[clock] + 1e-9 && !*entry.canceled;
  });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(timers.end()));
  timers.erase(split, timers.end());
  // Within one frame, earlier due times run first, and equal ones in the order they were
  // scheduled.
  std::sort(due.begin(), due.end(),
            [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.order < b.order; });
  RunQueue(due);
}

void Scheduler::SetClocks(double gameTime, double unscaledTime, double wallTime) {
  _now[0] = gameTime;
  _now[1] = unscaledTime;
  _now[2] = wallTime;
}

void Scheduler::RunFrame(double gameTime, double unscaledTime, double wallTime) {
  SetClocks(gameTime, unscaledTime, wallTime);
  // Next-frame callbacks run before timers, so a zero-delay timer they start can still run in this
  // frame.
  RunQueue(_moments[static_cast<int>(Moment::NextFrame)]);
  for (int clock = 0; clock < 3; ++clock) RunTimers(clock);
}

void Scheduler::RunEndOfFrame() { RunQueue(_moments[static_cast<int>(Moment::EndOfFrame)]); }
void Scheduler::RunPhysicsStep() { RunQueue(_moments[static_cast<int>(Moment::PhysicsStep)]); }

void Scheduler::Clear() {
  for (int i = 0; i < 3; ++i) {
    // Callbacks may hold suspended coroutines; dropping them destroys those frames, which may schedule again.
    while (!_moments[i].empty() || !_timers[i].empty()) {
      auto moments = std::move(_moments[i]);
      auto timers = std::move(_timers[i]);
      _moments[i].clear();
      _timers[i].clear();
    }
  }
}

std::size_t Scheduler::PendingCount() const {
  std::size_t count = 0;
  for (int i = 0; i < 3; ++i)
    for (auto* queue : {&_moments[i], &_timers[i]})
      count += std::count_if(queue->begin(), queue->end(), [](const Entry& entry) { return !*entry.canceled; });
  return count;
}

}  // namespace Engine
