/*
 * Makes streams on the current scheduler, where each subscription schedules its own callback. The
 * Disposable handed back cancels what is pending. One-shot streams send a value and complete; the
 * repeating ones share Repeater, which arms one tick at a time and never completes.
 */
#include "engine/reactive/Streams.h"

#include "engine/async/Wait.h"

namespace Engine {

Observable<Unit> Timer(double seconds, TimeKind clock) {
  return Observable<Unit>([seconds, clock](Observer<Unit> observer) {
    auto timer = CurrentScheduler().After(clock, seconds, [observer] {
      observer.Next(Unit{});
      observer.Completed();
    });
    return Disposable([timer] { timer.Cancel(); });
  });
}

namespace {
// Each tick schedules the next one; disposing cancels the pending tick.
struct Repeater : std::enable_shared_from_this<Repeater> {
  Observer<std::int64_t> observer;
  double period;
  TimeKind clock;
  bool everyFrame;
  std::int64_t count = 0;
  Scheduler::Handle pending;
  bool live = true;

  void Schedule() {
    // The pending tick owns the repeater, so it cannot be destroyed before that tick has run.
    auto self = shared_from_this();
    auto tick = [self] {
      if (!self->live) return;
      // The old count is sent: a period of 0.3 gives 0 after 0.3 s, then 1 a period later.
      self->observer.Next(self->count++);
      // The observer may have disposed the subscription inside Next, so the flag is tested again
      // before arming.
      if (self->live) self->Schedule();
    };
    // A zero period would fire again inside the same timer run; a frame apart keeps the frame finite.
    pending = everyFrame || period <= 0 ? CurrentScheduler().At(Scheduler::Moment::NextFrame, tick)
                                        : CurrentScheduler().After(clock, period, tick);
  }
};

Observable<std::int64_t> Repeat(double period, TimeKind clock, bool everyFrame) {
  return Observable<std::int64_t>([period, clock, everyFrame](Observer<std::int64_t> observer) {
    auto repeater = std::make_shared<Repeater>();
    repeater->observer = std::move(observer);
    repeater->period = period;
    repeater->clock = clock;
    repeater->everyFrame = everyFrame;
    repeater->Schedule();
    return Disposable([repeater] {
      // Cancel reaches a waiting tick; the flag stops one that is running now from arming another.
      repeater->live = false;
      repeater->pending.Cancel();
    });
  });
}
}  // namespace

Observable<std::int64_t> Interval(double period, TimeKind clock) { return Repeat(period, clock, false); }

Observable<std::int64_t> EveryFrame() { return Repeat(0, TimeKind::Game, true); }

Observable<Unit> NextFrameStream() {
  return Observable<Unit>([](Observer<Unit> observer) {
    auto handle = CurrentScheduler().At(Scheduler::Moment::NextFrame, [observer] {
      observer.Next(Unit{});
      observer.Completed();
    });
    return Disposable([handle] { handle.Cancel(); });
  });
}

}  // namespace Engine
