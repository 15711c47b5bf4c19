#pragma once
// A task the TaskQueue can run: it is started and stopped, and reports its end through Complete or Error, on the
// thread that uses the queue. T is the task class itself.
#include "foundation/modules/tasks/TaskCallback.h"

namespace Zelmora::Common {

template <class T>
class ITask {
 public:
  virtual ~ITask() = default;
  /// Called by the task when it has finished successfully.
  TaskCallback<T> Complete;
  /// Called by the task when it has failed.
  TaskCallback<T> Error;
  virtual void Start() = 0;
  virtual void Stop() = 0;
};

}  // namespace Zelmora::Common
