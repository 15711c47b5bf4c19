/*
 * Passes callbacks to the Deliver of the application bound at construction, so Enqueue never looks
 * up the current one.
 */
#include "engine/services/MainThreadDispatcher.h"

#include "engine/core/Application.h"

namespace Engine {

MainThreadDispatcher::MainThreadDispatcher() : _application(Application::Current()) {}

MainThreadDispatcher& MainThreadDispatcher::Current() { return Application::Current().Static<MainThreadDispatcher>(); }

void MainThreadDispatcher::Enqueue(std::function<void()> action) { _application.Deliver(std::move(action)); }

}  // namespace Engine
