#pragma once
// Streams made from the clock and from tasks.
//   Timer(1.5)                       one value after 1.5 s of game time, then completion
//   Interval(0.3, TimeKind::Unscaled) a value every 0.3 s
//   EveryFrame()                     a value in every frame's per-frame step
//   ToTask(stream)                   the stream's first value as a task
//   FromTask(task)                   the task's result as a one-value stream
#include <cstdint>

#include "engine/async/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/reactive/Observable.h"

namespace Engine {

/// One value after `seconds` on the clock, then completion.
Observable<Unit> Timer(double seconds, TimeKind clock = TimeKind::Game);
/// A value every `period` seconds; a period of 0 gives one value a frame.
Observable<std::int64_t> Interval(double period, TimeKind clock = TimeKind::Game);
/// A value in every frame's per-frame step, counting frames from 0.
Observable<std::int64_t> EveryFrame();
/// One value in the next frame's per-frame step.
Observable<Unit> NextFrameStream();

namespace detail {
// Holds only the task, never its completion source: when the stream's subscribers are dropped (their owner is gone),
// the source goes with them and the waiting coroutine is destroyed instead of leaking.
template <class T>
Task<T> AwaitFirst(Task<T> first, std::shared_ptr<Disposable> subscription, CancellationToken token, int registration) {
  T value = co_await first;
  token.Unregister(registration);
  subscription->Dispose();
  co_return value;
}
}  // namespace detail

/// The first value of the stream; canceled with `token`, or failed when the stream completes without a value.
template <class T>
Task<T> ToTask(Observable<T> stream, CancellationToken token = {}) {
  TaskCompletionSource<T> source;
  auto first = source.GetTask();
  auto subscription = std::make_shared<Disposable>();
  *subscription = stream.First().Subscribe(Observer<T>{
      [source](const T& value) mutable { source.TrySetResult(value); },
      [source](std::exception_ptr error) mutable { source.TrySetException(error); },
      [source]() mutable {
        source.TrySetException(std::make_exception_ptr(std::runtime_error("Sequence contains no elements")));
      }});
  std::weak_ptr<Disposable> weakSubscription = subscription;
  int registration = token.Register([source, weakSubscription]() mutable {
    if (auto subscription = weakSubscription.lock()) subscription->Dispose();
    source.TrySetCanceled();
  });
  return detail::AwaitFirst(std::move(first), std::move(subscription), token, registration);
}

template <class T>
Observable<T> FromTask(Task<T> task) {
  return Observable<T>([task](Observer<T> observer) {
    auto alive = std::make_shared<bool>(true);
    auto forward = [](Task<T> task, Observer<T> observer, std::shared_ptr<bool> alive) -> Task<> {
      T value = co_await task;
      if (!*alive) co_return;
      observer.Next(value);
      observer.Completed();
    };
    forward(task, observer, alive).Forget();
    return Disposable([alive] { *alive = false; });
  });
}

}  // namespace Engine
