#pragma once
// The catalogue (manager types in creation order) and the registry (type -> the manager that finished its
// initialisation) behind Managers.
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/core/Singleton.h"

namespace Kestrine::Common::ManagersCore {

template <class T = void>
class Manager;

class ManagersContainer : public Skarnel::Utilities::Singleton<ManagersContainer> {
 public:
  static constexpr double DEFAULT_TIMEOUT = 30.0;  // seconds of wall-clock time

  template <class T>
  void RegisterManager(Manager<>* manager) {
    RegisterManager(typeid(T), manager);
  }
  template <class T>
  void UnregisterManager(Manager<>* manager) {
    UnregisterManager(typeid(T), manager);
  }
  template <class T>
  T* Resolve() {
    return dynamic_cast<T*>(Resolve(typeid(T)));
  }
  template <class T>
  Engine::Task<Engine::Ref<T>> ResolveAsync(double timeOut) {
    auto found = co_await ResolveAsync(std::type_index(typeid(T)), timeOut);
    co_return Engine::DynamicRef<T>(found);
  }

  void RegisterManager(std::type_index type, Manager<>* manager);
  void UnregisterManager(std::type_index type, Manager<>* manager);
  Manager<>* Resolve(std::type_index type) const;
  /// Waits for the manager of exactly this type; nothing, with two error lines, after `timeOut` seconds.
  Engine::Task<Engine::Ref<Manager<>>> ResolveAsync(std::type_index type, double timeOut);
  void AddManagerToCatalog(std::type_index type);
  void RemoveManagerFromCatalog(std::type_index type);
  /// Waits for every catalogued type, one after another, as the catalogue stood when the walk began.
  Engine::Task<> AllManagersRegistrationAwaiter();

  const std::vector<std::type_index>& Catalog() const { return _catalogedManagersTypes; }

 private:
  std::unordered_map<std::type_index, Engine::Ref<Manager<>>> _registeredManagers;
  Engine::ReactiveProperty<Engine::Ref<Manager<>>> _newRegisteredManager;
  std::vector<std::type_index> _catalogedManagersTypes;
};

}  // namespace Kestrine::Common::ManagersCore
