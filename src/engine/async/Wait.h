#pragma once
// What a coroutine can wait for in the frame loop.
//   co_await NextFrame();              the per-frame step of the next frame
//   co_await EndOfFrame();             after this frame's drawing
//   co_await NextPhysicsStep();        after the next physics step's hooks
//   co_await Delay(0.5);               half a second of game time (or TimeKind::Unscaled / Wall), cancellable
#include "engine/async/Cancellation.h"
#include "engine/async/Scheduler.h"
#include "engine/async/Task.h"

namespace Engine {

Scheduler& CurrentScheduler();

class MomentAwaiter {
 public:
  explicit MomentAwaiter(Scheduler::Moment moment) : _moment(moment) {}
  bool await_ready() const noexcept { return false; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    CurrentScheduler().At(_moment, [wait = BeginWait(handle)] { wait->Resume(); });
  }
  void await_resume() const noexcept {}

 private:
  Scheduler::Moment _moment;
};

inline MomentAwaiter NextFrame() { return MomentAwaiter(Scheduler::Moment::NextFrame); }
inline MomentAwaiter EndOfFrame() { return MomentAwaiter(Scheduler::Moment::EndOfFrame); }
inline MomentAwaiter NextPhysicsStep() { return MomentAwaiter(Scheduler::Moment::PhysicsStep); }

class DelayAwaiter {
 public:
  DelayAwaiter(double seconds, TimeKind clock, CancellationToken token)
      : _seconds(seconds), _clock(clock), _token(std::move(token)) {}
  bool await_ready() const { return _token.IsCancellationRequested(); }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) {
    auto wait = BeginWait(handle);
    auto timer = CurrentScheduler().After(_clock, _seconds, [wait] { wait->Resume(); });
    if (_token.CanBeCanceled()) {
      _registration = _token.Register([weak = std::weak_ptr<Suspension>(wait), timer] {
        timer.Cancel();
        if (auto wait = weak.lock()) {
          wait->canceled = true;
          wait->Resume();
        }
      });
    }
  }
  void await_resume() {
    if (_registration) _token.Unregister(_registration);
    if (_token.IsCancellationRequested()) throw OperationCanceledError();
  }

 private:
  double _seconds;
  TimeKind _clock;
  CancellationToken _token;
  int _registration = 0;
};

inline DelayAwaiter Delay(double seconds, TimeKind clock = TimeKind::Game, CancellationToken token = {}) {
  return DelayAwaiter(seconds, clock, std::move(token));
}
inline DelayAwaiter Delay(double seconds, CancellationToken token) {
  return DelayAwaiter(seconds, TimeKind::Game, std::move(token));
}

}  // namespace Engine
