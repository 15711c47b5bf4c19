/*
 * Keeps the reference to the routine host in state held by the current application. CreateHost
 * fills it with a component on a new persistent-scene object, and the static Run and Stop forward
 * to that component, so CreateHost has to come first.
 */
#include "foundation/logging/RoutineHost.h"

#include <stdexcept>

#include "engine/core/Application.h"

namespace Zelmora::Utils {

namespace {
struct HostState {
  Engine::Ref<RoutineHost> host;
};
HostState& State() { return Engine::Application::Current().Static<HostState>(); }

RoutineHost& RequireHost() {
  auto& host = State().host;
  if (!host) throw std::logic_error("The routine host is used before it was created");
  return *host;
}
}  // namespace

IRoutineHost* RoutineHost::Instance() { return State().host.TryGet(); }

void RoutineHost::CreateHost() {
  auto& object = Engine::Application::Current().PersistentScene().CreateObject(ObjectName);
  State().host = object.AddComponent<RoutineHost>();
}

// Not a coroutine itself, so a missing host throws at the call and not through the returned task.
Engine::Task<> RoutineHostExtension::Run(Engine::Task<> routine) { return RequireHost().Run(std::move(routine)); }
void RoutineHostExtension::Stop(const Engine::Task<>& handle) { RequireHost().Stop(handle); }

}  // namespace Zelmora::Utils
