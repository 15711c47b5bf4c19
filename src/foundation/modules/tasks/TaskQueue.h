#pragma once
// Runs tasks one after another, or up to `maxThreads` at once, and stops according to its mode. Adding tasks to an
// idle queue only stores them; they start at the next Start. Not thread-safe.
//
// A task may end inside its own Start(). The queue then goes on from its current check instead of starting the
// next task from inside that call, so a long run of such tasks does not nest one call in another.
//
//   TaskQueue<Download> queue(2, TaskQueueMode::StopOnError);
//   queue.Error = [](const std::shared_ptr<Download>& failed) { /* … */ };
//   queue.Add(std::make_shared<Download>(url));
//   queue.Start();
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/modules/tasks/ITask.h"
#include "foundation/modules/tasks/TaskQueueMode.h"

namespace Zelmora::Common {

template <class TTask>
class TaskQueue {
 public:
  using TaskPtr = std::shared_ptr<TTask>;

  /// Raised when the queue has finished: with nothing when the work ran out, or with the task that stopped it.
  std::function<void(const TaskPtr&)> Complete;
  /// Raised in mode StopOnError with the task that failed.
  std::function<void(const TaskPtr&)> Error;

  TaskQueue() = default;
  /// A limit below 1 is 1.
  TaskQueue(int maxThreads, TaskQueueMode mode) : _maxThreads(std::max(maxThreads, 1)), _mode(mode) {}
  TaskQueue(const TaskQueue&) = delete;
  TaskQueue& operator=(const TaskQueue&) = delete;
  virtual ~TaskQueue() {
    for (auto& task : _runningTasks) Unsubscribe(*task);
  }

  void Start() {
    if (_running) return;
    _running = true;
    CheckQueue();
  }
  /// Starts nothing more; running tasks go on and their ends are still handled.
  void Stop() { _running = false; }
  /// Stops and forgets every running task, then stops the queue; waiting tasks stay waiting.
  void StopImmediately() {
    StopRunningTasks();
    Stop();
  }
  /// Forgets the waiting tasks, stops and forgets the running ones; the running flag stays as it is.
  void Clear() {
    _queuedTasks.clear();
    StopRunningTasks();
  }

  virtual TaskPtr Add(TaskPtr task) {
    if (!task) throw std::invalid_argument("Value cannot be null. (Parameter 'task')");
    _queuedTasks.push_back(task);
    CheckQueue();
    return task;
  }
  virtual TaskPtr AddFront(TaskPtr task) {
    if (!task) throw std::invalid_argument("Value cannot be null. (Parameter 'task')");
    _queuedTasks.push_front(task);
    CheckQueue();
    return task;
  }
  /// A waiting task is taken out; a running one is detached, stopped and forgotten. Others are ignored.
  void Remove(const TaskPtr& task) {
    if (!task) throw std::invalid_argument("Value cannot be null. (Parameter 'task')");
    if (auto waiting = std::find(_queuedTasks.begin(), _queuedTasks.end(), task); waiting != _queuedTasks.end()) {
      _queuedTasks.erase(waiting);
      return;
    }
    if (!Forget(*task)) return;
    task->Stop();
    CheckQueue();
  }

  std::vector<TaskPtr> GetRunningTasks() const { return _runningTasks; }
  /// The running tasks, then the waiting ones.
  std::vector<TaskPtr> GetAllTasks() const {
    auto all = _runningTasks;
    all.insert(all.end(), _queuedTasks.begin(), _queuedTasks.end());
    return all;
  }
  int TaskCount() const { return RunningTasks() + QueuedTasks(); }
  int RunningTasks() const { return static_cast<int>(_runningTasks.size()); }
  int QueuedTasks() const { return static_cast<int>(_queuedTasks.size()); }
  /// Milliseconds of the system's tick counter at each running task's start, sign bit cleared.
  const std::vector<std::int32_t>& GetRunningTasksTimeStart() const { return _runningTasksTimeStart; }
  bool IsRunning() const { return _running; }

 protected:
  virtual void OnTaskComplete(TTask& task) {
    auto ended = Forget(task);
    if (!ended) return;
    if (_mode == TaskQueueMode::StopOnComplete) {
      StopImmediately();
      if (Complete) Complete(ended);
    } else {
      CheckQueue();
    }
  }

 private:
  void OnTaskError(TTask& task) {
    auto ended = Forget(task);
    if (!ended) return;
    if (_mode == TaskQueueMode::StopOnError) {
      StopImmediately();
      if (Error) Error(ended);
    } else {
      CheckQueue();
    }
  }

  void CheckQueue() {
    // A check asked for from inside a running check (a task that ended inside Start) is left to that check.
    if (_checking) return;
    _checking = true;
    struct Reset {
      bool& flag;
      ~Reset() { flag = false; }
    } reset{_checking};
    while (_running && !_queuedTasks.empty() && RunningTasks() < _maxThreads) StartNextTask();
    if (!_running || !_runningTasks.empty() || !_queuedTasks.empty()) return;
    _running = false;
    _checking = false;  // Complete may start the queue again
    if (Complete) Complete(nullptr);
  }

  void StartNextTask() {
    auto task = _queuedTasks.front();
    _queuedTasks.pop_front();
    task->Complete.Add(this, [this](TTask& ended) { OnTaskComplete(ended); });
    task->Error.Add(this, [this](TTask& failed) { OnTaskError(failed); });
    _runningTasks.push_back(task);
    _runningTasksTimeStart.push_back(TickCount());
    task->Start();
  }

  void Unsubscribe(TTask& task) {
    task.Complete.Remove(this);
    task.Error.Remove(this);
  }
  /// Detaches a running task and takes it out of both running lists; nullptr when it is not running.
  TaskPtr Forget(TTask& task) {
    Unsubscribe(task);
    auto found = std::find_if(_runningTasks.begin(), _runningTasks.end(),
                              [&](const TaskPtr& running) { return running.get() == &task; });
    if (found == _runningTasks.end()) return nullptr;
    auto ended = *found;
    _runningTasksTimeStart.erase(_runningTasksTimeStart.begin() + (found - _runningTasks.begin()));
    _runningTasks.erase(found);
    return ended;
  }
  void StopRunningTasks() {
    auto running = std::move(_runningTasks);
    _runningTasks.clear();
    _runningTasksTimeStart.clear();
    for (auto& task : running) {
      Unsubscribe(*task);
      task->Stop();
    }
  }
  static std::int32_t TickCount() {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() & 0x7FFFFFFF);
  }

  std::deque<TaskPtr> _queuedTasks;
  std::vector<TaskPtr> _runningTasks;
  std::vector<std::int32_t> _runningTasksTimeStart;
  bool _running = false;
  bool _checking = false;
  int _maxThreads = 1;
  TaskQueueMode _mode = TaskQueueMode::RunAll;
};

}  // namespace Zelmora::Common
