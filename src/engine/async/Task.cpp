#include "engine/async/Task.h"

#include <list>
#include <unordered_map>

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
namespace {
// The frames of this thread's coroutines, in the order they were made.
thread_local std::list<TaskStateBase*> frames;
thread_local std::unordered_map<TaskStateBase*, std::list<TaskStateBase*>::iterator> framePlaces;
}  // namespace

void TaskStateBase::TrackFrame(std::coroutine_handle<> handle) {
  frame = handle;
  framePlaces[this] = frames.insert(frames.end(), this);
}

void TaskStateBase::UntrackFrame() {
  frame = nullptr;
  if (auto place = framePlaces.find(this); place != framePlaces.end()) {
    frames.erase(place->second);
    framePlaces.erase(place);
  }
}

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

}  // namespace

void DestroyWaitingTasks() {
  // Destroying one frame may finish or destroy others; take the first waiting frame until none is left.
  for (bool destroyed = true; destroyed;) {
    destroyed = false;
    for (auto* state : detail::frames) {
      auto wait = state->current.lock();
      if (!wait || !wait->live) continue;
      state->Stop();
      destroyed = true;
      break;
    }
  }
}

Task<> WhenAll(std::vector<Task<>> tasks) { return AwaitAll(std::move(tasks)); }

void detail::LogUnawaitedFailure() { Logger::CurrentException("Unawaited task"); }

}  // namespace Engine
