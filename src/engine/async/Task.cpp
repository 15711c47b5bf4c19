#include "engine/async/Task.h"

#include "engine/core/Log.h"

namespace Engine {

void Suspension::Resume() {
  if (!live) return;
  live = false;
  if (owner && !owner->alive) {
    handle.destroy();
    return;
  }
  handle.resume();
}

void Suspension::Abandon() {
  if (!live) return;
  live = false;
  handle.destroy();
}

namespace detail {

TaskStateBase::~TaskStateBase() {
  if (error && !observed) {
    try {
      std::rethrow_exception(error);
    } catch (const OperationCanceledError&) {
      // A canceled task that nobody awaits is not a fault.
    } catch (...) {
      Logger::CurrentException("Unobserved task exception");
    }
  }
}

void TaskStateBase::Finish() {
  done = true;
  auto resumed = std::move(waiters);
  waiters.clear();
  if (!resumed.empty()) observed = true;
  for (auto& waiter : resumed) waiter->Resume();
}

void TaskStateBase::AbandonWaiters() {
  auto abandoned = std::move(waiters);
  waiters.clear();
  for (auto& waiter : abandoned) waiter->Abandon();
}

void TaskStateBase::Stop() {
  auto wait = current.lock();
  if (done || !frame || !wait || !wait->live) return;
  wait->live = false;
  auto handle = frame;
  handle.destroy();  // the promise's destructor abandons the waiters
}

}  // namespace detail

namespace {
Task<> AwaitAll(std::vector<Task<>> tasks) {
  std::exception_ptr first;
  for (auto& task : tasks) {
    try {
      co_await task;
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

Task<> LogFailure(Task<> task) {
  try {
    co_await task;
  } catch (const OperationCanceledError&) {
  } catch (...) {
    Logger::CurrentException("Unawaited task");
  }
}
}  // namespace

Task<> WhenAll(std::vector<Task<>> tasks) { return AwaitAll(std::move(tasks)); }

void FireAndForget(Task<> task) { LogFailure(std::move(task)).Forget(); }

}  // namespace Engine
