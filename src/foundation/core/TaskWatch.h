#pragma once
// Runs an action when a task completes successfully, unless the returned subscription was disposed first. A task
// that is already complete runs it at once. A failed task runs nothing and its error is logged as unawaited work.
#include <functional>

#include "engine/async/Task.h"
#include "engine/reactive/Disposable.h"

namespace Foundation {

Engine::Disposable OnTaskCompleted(Engine::Task<> task, std::function<void()> onSuccess);

}  // namespace Foundation
