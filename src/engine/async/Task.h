#pragma once
// Task<T>: an eager coroutine. It runs until its first real wait; awaiting a finished task does not suspend; and the
// end of a task resumes its waiters at once, in the order they began to wait.
//
// A coroutine that is a member function of a Trackable (every behaviour) remembers its object and is never resumed
// once that object is freed: its frame is destroyed instead, and so are the frames of coroutines waiting on it.
// Each wait goes through a Suspension, so a queue may outlive the coroutine it would resume.
#include <concepts>
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"

namespace Engine {

class OperationCanceledError : public std::runtime_error {
 public:
  OperationCanceledError() : std::runtime_error("The operation was canceled.") {}
};

/// One wait of one coroutine. Whoever is to resume it keeps this; `Resume` does nothing if the coroutine has been
/// stopped or resumed meanwhile.
struct Suspension {
  std::coroutine_handle<> handle;
  std::shared_ptr<Liveness> owner;  // the coroutine's object, if it is a member coroutine
  bool live = true;
  bool canceled = false;
  Suspension() = default;
  Suspension(const Suspension&) = delete;
  Suspension& operator=(const Suspension&) = delete;
  /// Dropped unresumed: nothing can resume the coroutine any more, so its frame is destroyed.
  ~Suspension() { Abandon(); }
  void Resume();
  /// Destroys the waiting coroutine without resuming it.
  void Abandon();
};
using SuspensionPtr = std::shared_ptr<Suspension>;

namespace detail {

struct TaskStateBase {
  bool done = false;
  bool observed = false;
  std::exception_ptr error;
  std::vector<SuspensionPtr> waiters;
  // While the coroutine runs or waits: its frame and its current wait, so that it can be stopped.
  std::coroutine_handle<> frame;
  std::weak_ptr<Suspension> current;

  virtual ~TaskStateBase();
  void Finish();
  /// Every coroutine frame alive on this thread is listed, so that a shutdown can destroy those left waiting.
  void TrackFrame(std::coroutine_handle<> handle);
  void UntrackFrame();
  void Stop();  // destroys a suspended frame; its waiters are abandoned
  void AbandonWaiters();
  void RethrowIfFailed() {
    observed = true;
    if (error) std::rethrow_exception(error);
  }
};

template <class T>
struct TaskState : TaskStateBase {
  std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

struct PromiseBase {
  std::shared_ptr<Liveness> owner;

  PromiseBase() = default;
  // A member coroutine's first argument is its object. (Lambdas are incomplete here, hence no is_base_of.)
  template <class Self, class... Args>
  requires requires(Self& self) {
    { self.Life() } -> std::same_as<const std::shared_ptr<Liveness>&>;
  }
  PromiseBase(Self& self, Args&...) : owner(self.Life()) {}

  std::suspend_never initial_suspend() noexcept { return {}; }
  std::suspend_never final_suspend() noexcept { return {}; }
};

}  // namespace detail

/// Called by every awaiter of the engine in its await_suspend: records the wait and returns what resumes it.
template <class Promise>
SuspensionPtr BeginWait(std::coroutine_handle<Promise> handle) {
  auto& promise = handle.promise();
  auto suspension = std::make_shared<Suspension>();
  suspension->handle = handle;
  suspension->owner = promise.owner;
  promise.state->current = suspension;
  return suspension;
}

template <class T = void>
class Task;

namespace detail {
template <class T>
Task<void> ReportFailure(Task<T> task);
}

namespace detail {

template <class T>
struct TaskPromise : PromiseBase {
  using PromiseBase::PromiseBase;
  std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
  Task<T> get_return_object();
  void unhandled_exception() { state->error = std::current_exception(); }
  template <class U>
  void return_value(U&& value) {
    state->value.emplace(std::forward<U>(value));
  }
  ~TaskPromise() {
    state->UntrackFrame();
    state->current.reset();
    if (state->value.has_value() || state->error)
      state->Finish();
    else
      state->AbandonWaiters();  // destroyed while waiting: it will never finish
  }
};

template <>
struct TaskPromise<void> : PromiseBase {
  using PromiseBase::PromiseBase;
  std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
  bool returned = false;
  Task<void> get_return_object();
  void unhandled_exception() { state->error = std::current_exception(); }
  void return_void() { returned = true; }
  ~TaskPromise() {
    state->UntrackFrame();
    state->current.reset();
    if (returned || state->error)
      state->Finish();
    else
      state->AbandonWaiters();
  }
};

}  // namespace detail

template <class T>
class Task {
 public:
  using promise_type = detail::TaskPromise<T>;

  Task() = default;
  explicit Task(std::shared_ptr<detail::TaskState<T>> state) : _state(std::move(state)) {}

  bool Valid() const { return _state != nullptr; }
  bool IsCompleted() const { return _state && _state->done; }
  bool IsFaulted() const { return _state && _state->done && _state->error; }
  /// Whether it finished by throwing OperationCanceledError.
  bool IsCanceled() const;
  /// The result of a finished task; rethrows its error.
  decltype(auto) Result() const {
    if (!IsCompleted()) throw std::logic_error("Task is not finished");
    _state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return *_state->value;
  }
  /// Destroys the coroutine if it is still waiting; it never resumes and its waiters are dropped with it.
  void Stop() const {
    if (_state) _state->Stop();
  }
  /// Nobody awaits this task: it runs to its end even if the caller is freed, and an error other than cancellation
  /// is logged.
  void Forget() const {
    if (_state) detail::ReportFailure(*this);
  }
  const std::shared_ptr<detail::TaskState<T>>& State() const { return _state; }

  bool await_ready() const noexcept { return !_state || _state->done; }
  template <class Promise>
  void await_suspend(std::coroutine_handle<Promise> handle) const {
    _state->waiters.push_back(BeginWait(handle));
  }
  decltype(auto) await_resume() const {
    if (!_state) throw std::logic_error("awaited an empty Task");
    _state->RethrowIfFailed();
    if constexpr (!std::is_void_v<T>) return *_state->value;
  }

 private:
  std::shared_ptr<detail::TaskState<T>> _state;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() {
  state->TrackFrame(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
  return Task<T>(state);
}
inline Task<void> TaskPromise<void>::get_return_object() {
  state->TrackFrame(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
  return Task<void>(state);
}
}  // namespace detail

template <class T>
bool Task<T>::IsCanceled() const {
  if (!IsFaulted()) return false;
  try {
    std::rethrow_exception(_state->error);
  } catch (const OperationCanceledError&) {
    return true;
  } catch (...) {
    return false;
  }
}

/// A task that some code finishes by hand. Copies share one task; when the last copy is dropped unfinished, the
/// coroutines waiting on it are destroyed, since nothing can finish it any more.
template <class T = void>
class TaskCompletionSource {
 public:
  TaskCompletionSource() : _producer(std::make_shared<Producer>()) {}

  Task<T> GetTask() const { return Task<T>(_producer->state); }
  bool IsCompleted() const { return _producer->state->done; }

  template <class U = T>
  requires(!std::is_void_v<U>) bool TrySetResult(U value) {
    if (IsCompleted()) return false;
    _producer->state->value.emplace(std::move(value));
    _producer->state->Finish();
    return true;
  }
  template <class U = T>
  requires std::is_void_v<U>
  bool TrySetResult() {
    if (IsCompleted()) return false;
    _producer->state->Finish();
    return true;
  }
  bool TrySetException(std::exception_ptr error) {
    if (IsCompleted()) return false;
    _producer->state->error = std::move(error);
    _producer->state->Finish();
    return true;
  }
  bool TrySetCanceled() { return TrySetException(std::make_exception_ptr(OperationCanceledError())); }

 private:
  struct Producer {
    std::shared_ptr<detail::TaskState<T>> state = std::make_shared<detail::TaskState<T>>();
    ~Producer() {
      if (!state->done) state->AbandonWaiters();
    }
  };
  std::shared_ptr<Producer> _producer;
};

/// A finished task.
inline Task<> CompletedTask() {
  TaskCompletionSource<> source;
  source.TrySetResult();
  return source.GetTask();
}
template <class T>
Task<T> FromResult(T value) {
  TaskCompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.GetTask();
}

/// Finishes when every task has finished; the first error, if any, is rethrown.
Task<> WhenAll(std::vector<Task<>> tasks);

/// Destroys every coroutine of this thread that is still waiting. A coroutine that awaits a completion source it
/// holds itself can never be abandoned by that source; when its application shuts down, this frees it.
void DestroyWaitingTasks();

namespace detail {
/// Logs the exception being handled as the failure of a task that nobody awaits.
void LogUnawaitedFailure();

template <class T>
Task<void> ReportFailure(Task<T> task) {
  try {
    co_await task;
  } catch (const OperationCanceledError&) {
  } catch (...) {
    LogUnawaitedFailure();
  }
}
}  // namespace detail

}  // namespace Engine
