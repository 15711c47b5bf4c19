/*
 * Tracks managers in two steps: their types enter the catalogue first, and the instances enter the
 * registry later. Registering also publishes the manager through a reactive property, which is
 * what wakes the coroutines waiting in ResolveAsync. AllManagersRegistrationAwaiter joins the two
 * by waiting for each catalogued type in turn.
 */
#include "foundation/managers/ManagersContainer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Cancellation.h"
#include "engine/core/Log.h"
#include "foundation/managers/Manager.h"

namespace Kestrine::Common::ManagersCore {

using Engine::Logger;
using Foundation::FullTypeName;

void ManagersContainer::RegisterManager(std::type_index type, Manager<>* manager) {
  if (!manager || manager->IsDestroyed()) throw std::invalid_argument("Value cannot be null. (Parameter 'manager')");
  // Only a live entry blocks registration; one whose reference has become empty is overwritten
  // below.
  if (auto found = _registeredManagers.find(type); found != _registeredManagers.end() && found->second) {
    Logger::Error("[ManagersContainer]: Couldn't register manager " + FullTypeName(type) + " -> " +
                  manager->Owner().Name() + "! Another instance of this manager is already registered.");
    return;
  }
  // Stored before it is announced, so code woken by the announcement already finds the manager
  // through Resolve.
  _registeredManagers[type] = manager;
  _newRegisteredManager.SetValue(Engine::Ref<Manager<>>(manager));
}

void ManagersContainer::UnregisterManager(std::type_index type, Manager<>* manager) {
  if (!manager) throw std::invalid_argument("Value cannot be null. (Parameter 'manager')");
  _registeredManagers.erase(type);
}

Manager<>* ManagersContainer::Resolve(std::type_index type) const {
  auto found = _registeredManagers.find(type);
  return found == _registeredManagers.end() ? nullptr : found->second.TryGet();
}

Engine::Task<Engine::Ref<Manager<>>> ManagersContainer::ResolveAsync(std::type_index type, double timeOut) {
  // Taken before the first suspension, while the caller is still on the stack; the timeout message
  // prints it.
  const auto caller = Engine::StackTrace::Capture();
  if (auto* found = Resolve(type)) co_return Engine::Ref<Manager<>>(found);

  Engine::CancellationTokenSource timeLimit;
  timeLimit.CancelAfter(timeOut, Engine::TimeKind::Wall);
  Engine::TaskCompletionSource<Engine::Ref<Manager<>>> arrival;
  auto subscription =
      _newRegisteredManager.AsObservable()
          .Where([type](const Engine::Ref<Manager<>>& manager) {
            // The reference can be empty, so it is tested before typeid reads the dynamic type.
            // The match is exact: a class derived from the requested type doesn't end the wait.
            return manager && std::type_index(typeid(*manager.TryGet())) == type;
          })
          .First()
          .Subscribe([arrival](const Engine::Ref<Manager<>>& manager) mutable { arrival.TrySetResult(manager); });
  // Arrival and timeout race to complete the same source, and the Try calls let the later one have
  // no effect.
  int cancellation = timeLimit.Token().Register([arrival]() mutable { arrival.TrySetCanceled(); });
  Engine::Ref<Manager<>> result;
  try {
    result = co_await arrival.GetTask();
  } catch (const Engine::OperationCanceledError&) {
    // The timeout is absorbed here: result stays empty, so the caller must test the Ref and not
    // expect an exception.
    Logger::Error("[ManagersContainer]: Awaiting for " + FullTypeName(type) + " Manager timed out!");
    Logger::Error("StackTrace: " + caller.Text());
  }
  // Reached after success and timeout alike, so neither the token callback nor the subscription
  // outlives the wait.
  timeLimit.Token().Unregister(cancellation);
  subscription.Dispose();
  co_return result;
}

void ManagersContainer::AddManagerToCatalog(std::type_index type) {
  if (std::find(_catalogedManagersTypes.begin(), _catalogedManagersTypes.end(), type) !=
      _catalogedManagersTypes.end()) {
    Logger::Error("[ManagersContainer]: Couldn't add " + FullTypeName(type) +
                  " manager to catalog Another instance of this manager is already added.");
    return;
  }
  _catalogedManagersTypes.push_back(type);
}

void ManagersContainer::RemoveManagerFromCatalog(std::type_index type) { std::erase(_catalogedManagersTypes, type); }

Engine::Task<> ManagersContainer::AllManagersRegistrationAwaiter() {
  // Copied because managers may be catalogued or removed while the loop is suspended, which would
  // invalidate iterators into the live vector.
  auto snapshot = _catalogedManagersTypes;
  // Each type gets its own full time limit and a timeout doesn't stop the walk, so three managers
  // that never register take about 3 × 30 = 90 seconds.
  for (auto type : snapshot) co_await ResolveAsync(type, DEFAULT_TIMEOUT);
}

}  // namespace Kestrine::Common::ManagersCore
