#pragma once

namespace Zelmora::Common {

/// When a TaskQueue stops: when the work runs out, at the first task that completes, or at the first that fails.
enum class TaskQueueMode { RunAll = 0, StopOnComplete = 1, StopOnError = 2 };

}  // namespace Zelmora::Common
