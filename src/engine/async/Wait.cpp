/*
 * Finds the scheduler through this thread's application; without one, the call throws.
 */
#include "engine/async/Wait.h"

#include "engine/core/Application.h"

namespace Engine {

Scheduler& CurrentScheduler() { return Application::Current().GetScheduler(); }

}  // namespace Engine
