#pragma once
// Static access to the managers: the registered one, a timed wait for one, and the wait for all.
#include "foundation/managers/Manager.h"

namespace Kestrine::Common::ManagersCore {

class Managers {
 public:
  /// The registered manager of type T, or nullptr.
  template <class T>
  static T* Resolve() {
    auto* container = ManagersContainer::Instance();
    return container ? container->Resolve<T>() : nullptr;
  }
  /// Waits for the manager of type T; an empty Ref after 30 seconds.
  template <class T>
  static Engine::Task<Engine::Ref<T>> ResolveAsync() {
    auto* container = ManagersContainer::Instance();
    if (!container) return Engine::FromResult(Engine::Ref<T>());
    return container->ResolveAsync<T>(ManagersContainer::DEFAULT_TIMEOUT);
  }
  static Engine::Task<> AllManagersRegistration() {
    auto* container = ManagersContainer::Instance();
    return container ? container->AllManagersRegistrationAwaiter() : Engine::CompletedTask();
  }
};

}  // namespace Kestrine::Common::ManagersCore
