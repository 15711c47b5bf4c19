/*
 * Builds streams out of nested subscribe functions. An operator captures a copy of its source and
 * returns a new Observable; nothing runs until Subscribe, which wraps the observer and subscribes
 * the wrapper to the source, so subscriptions are made from the last operator back to the first
 * while values flow forward. Counters, timers and other running state are created inside that
 * call, so each subscriber has its own. Disposing the returned handle ends the chain upstream.
 */
#pragma once
// Push streams. An Observable<T> is a recipe: each Subscribe runs it for one observer and returns the subscription.
// Operators build new recipes, so `command.Where(...).First().Subscribe(...)` reads as the rule it carries out.
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/Scheduler.h"
#include "engine/reactive/Disposable.h"

namespace Engine {

// Delay and ThrottleFirst ask for the scheduler as each value arrives, not when the stream is
// built or subscribed to.
Scheduler& CurrentScheduler();

/// The value of a stream that carries none.
struct Unit {
  friend constexpr bool operator==(Unit, Unit) { return true; }
};

// The three callbacks of one subscriber, each of which may be empty. A missing onNext or
// onCompleted is ignored, but a missing onError is not.
template <class T>
struct Observer {
  std::function<void(const T&)> onNext;
  std::function<void(std::exception_ptr)> onError;
  std::function<void()> onCompleted;

  void Next(const T& value) const {
    if (onNext) onNext(value);
  }
  // Without a handler the error is thrown at whoever pushed it into the stream, so it must not be
  // null then. Operators hand on onError as it is, empty or not, which keeps this behaviour
  // through a whole chain.
  void Error(std::exception_ptr error) const {
    if (onError)
      onError(error);
    else
      std::rethrow_exception(error);
  }
  void Completed() const {
    if (onCompleted) onCompleted();
  }
};

namespace detail {
/// Lets a handler take the value or nothing: Subscribe([] { ... }) works on any stream.
template <class T, class F>
std::function<void(const T&)> AdaptHandler(F&& handler) {
  // A handler that can be called both ways gets the value.
  if constexpr (std::is_invocable_v<F, const T&>)
    return std::forward<F>(handler);
  else
    return [handler = std::forward<F>(handler)](const T&) mutable { handler(); };
}
}  // namespace detail

template <class T>
class Observable {
 public:
  using Value = T;
  using SubscribeFunction = std::function<Disposable(Observer<T>)>;

  Observable() = default;
  explicit Observable(SubscribeFunction subscribe) : _subscribe(std::move(subscribe)) {}

  // A default-made Observable gives no values and never completes; its subscription is the empty
  // handle.
  Disposable Subscribe(Observer<T> observer) const {
    return _subscribe ? _subscribe(std::move(observer)) : Disposable();
  }
  template <class F>
  Disposable Subscribe(F&& onNext) const {
    return Subscribe(Observer<T>{detail::AdaptHandler<T>(std::forward<F>(onNext)), nullptr, nullptr});
  }
  template <class F, class C>
  Disposable Subscribe(F&& onNext, C&& onCompleted) const {
    return Subscribe(
        Observer<T>{detail::AdaptHandler<T>(std::forward<F>(onNext)), nullptr, std::forward<C>(onCompleted)});
  }

  template <class Predicate>
  Observable<T> Where(Predicate predicate) const {
    // The lambda holds a copy because the Observable it was called on is often a temporary in a
    // chain, gone before anyone subscribes. The other operators copy for the same reason.
    auto source = *this;
    return Observable<T>([source, predicate](Observer<T> observer) {
      return source.Subscribe(Observer<T>{[observer, predicate](const T& value) {
                                            if (Invoke(predicate, value)) observer.Next(value);
                                          },
                                          observer.onError, observer.onCompleted});
    });
  }

  template <class F>
  auto Select(F selector) const {
    using U = std::decay_t<decltype(Invoke(selector, std::declval<const T&>()))>;
    auto source = *this;
    return Observable<U>([source, selector](Observer<U> observer) {
      return source.Subscribe(
          Observer<T>{[observer, selector](const T& value) { observer.Next(Invoke(selector, value)); },
                      observer.onError, observer.onCompleted});
    });
  }

  /// The first `count` values, then completion; the upstream subscription ends with them.
  Observable<T> Take(int count) const {
    auto source = *this;
    return Observable<T>([source, count](Observer<T> observer) {
      // With nothing to take, the observer completes at once and the source is never subscribed
      // to.
      if (count <= 0) {
        observer.Completed();
        return Disposable();
      }
      struct State {
        int left;
        Disposable upstream;
        bool done = false;
      };
      // Shared by the value handler and the returned handle, since either may end the
      // subscription. The handler may also run before upstream has been assigned.
      auto state = std::make_shared<State>(State{count, {}});
      state->upstream = source.Subscribe(Observer<T>{[observer, state](const T& value) {
                                                       if (state->done) return;
                                                       // With count 2 the first value lowers left to 1 and
                                                       // is passed on; the second lowers it to 0, ends the
                                                       // upstream, is passed on and is followed by
                                                       // completion. The done flag is set before the
                                                       // observer is called, so a value pushed from inside
                                                       // its handler is dropped, not counted again.
                                                       if (--state->left <= 0) {
                                                         state->done = true;
                                                         state->upstream.Dispose();
                                                         observer.Next(value);
                                                         observer.Completed();
                                                       } else {
                                                         observer.Next(value);
                                                       }
                                                     },
                                                     observer.onError, observer.onCompleted});
      // A source that gave its values during Subscribe finished the state before `upstream` was assigned.
      if (state->done) state->upstream.Dispose();
      return Disposable([state] {
        state->done = true;
        state->upstream.Dispose();
      });
    });
  }
  Observable<T> First() const { return Take(1); }
  template <class Predicate>
  Observable<T> First(Predicate predicate) const {
    return Where(std::move(predicate)).Take(1);
  }

  Observable<T> Skip(int count) const {
    auto source = *this;
    return Observable<T>([source, count](Observer<T> observer) {
      auto skipped = std::make_shared<int>(0);
      return source.Subscribe(Observer<T>{[observer, skipped, count](const T& value) {
                                            // The counter stops at count. With count 2 the first
                                            // two values raise it to 1 and 2, and the third
                                            // passes. A count of zero or less lets everything
                                            // through.
                                            if (*skipped < count)
                                              ++*skipped;
                                            else
                                              observer.Next(value);
                                          },
                                          observer.onError, observer.onCompleted});
    });
  }

  /// Each value `seconds` later on the given clock.
  Observable<T> Delay(double seconds, TimeKind clock = TimeKind::Game) const {
    auto source = *this;
    return Observable<T>([source, seconds, clock](Observer<T> observer) {
      auto timers = std::make_shared<std::vector<Scheduler::Handle>>();
      auto upstream = source.Subscribe(Observer<T>{[observer, timers, seconds, clock](const T& value) {
                                                     // The timer keeps its own copy of the value, because
                                                     // the reference is only good during this call.
                                                     timers->push_back(CurrentScheduler().After(
                                                         clock, seconds, [observer, value] { observer.Next(value); }));
                                                   },
                                                   observer.onError, observer.onCompleted});
      // The upstream ends first so that no new timer is started, then the waiting ones are
      // cancelled; values still on their way are not delivered after disposal.
      return Disposable([upstream, timers] {
        upstream.Dispose();
        for (auto& timer : *timers) timer.Cancel();
      });
    });
  }

  /// A value, then nothing for `seconds` of the given clock.
  Observable<T> ThrottleFirst(double seconds, TimeKind clock = TimeKind::Game) const {
    auto source = *this;
    return Observable<T>([source, seconds, clock](Observer<T> observer) {
      // Far enough in the past that the first value passes whatever the clock reads.
      auto openAt = std::make_shared<double>(-1e300);
      return source.Subscribe(Observer<T>{[observer, openAt, seconds, clock](const T& value) {
                                            double now = CurrentScheduler().Now(clock);
                                            // With 0.5 seconds, a value at 1.0 passes and sets
                                            // openAt to 1.5, one at 1.2 is dropped, and one at 1.5
                                            // passes. Dropped values do not extend the wait.
                                            if (now < *openAt) return;
                                            *openAt = now + seconds;
                                            observer.Next(value);
                                          },
                                          observer.onError, observer.onCompleted});
    });
  }

 private:
  // Lets predicates and selectors take the value or nothing, trying the form with the value first.
  template <class F, class V>
  static decltype(auto) Invoke(F& f, const V& value) {
    if constexpr (std::is_invocable_v<F&, const V&>)
      return f(value);
    else
      return f();
  }
  SubscribeFunction _subscribe;
};

}  // namespace Engine
