/*
 * Couples one stored list of systems, keyed by C++ type, with a static front. The front's template
 * shows the path: it fetches the singleton, passes the type on as a std::type_index and hands back
 * a task that the caller awaits.
 */
#pragma once
// The catalogue of live systems, one per class, in order of addition.
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "ecs/systems/BaseSystem.h"
#include "foundation/core/Singleton.h"

namespace Skarnel::Core {

class SystemsContainer : public Skarnel::Utilities::Singleton<SystemsContainer> {
 public:
  void AddSystemToCatalog(BaseSystem* system, std::type_index systemType);
  void RemoveSystemFromCatalog(std::type_index systemType);
  bool CheckIfSystemCataloged(std::type_index systemType) const;
  bool CheckIfSystemEnabled(std::type_index systemType) const;
  BaseSystem* Find(std::type_index systemType) const;
  void DisableSystemsWithTag(const std::string& tag);
  void EnableSystemsWithTag(const std::string& tag);
  void DisableAllRegisteredSystems();
  void EnableAllRegisteredSystems();
  template <class T>
  Engine::Task<> SystemInitializationAwaiter() {
    // The key is exactly T, so asking for a base class looks up a different key from that of a
    // class derived from it.
    return SystemInitializationAwaiter(typeid(T));
  }
  Engine::Task<> SystemInitializationAwaiter(std::type_index type);
  Engine::Task<> SystemsWithTagInitializationAwaiter(std::string tag);
  Engine::Task<> AllSystemsInitializationAwaiter();

  /// The engine start-up hook: creates every class of the table marked for automatic registration.
  static void RegisterAutomatically();

 private:
  std::vector<Engine::Ref<BaseSystem>> Snapshot(const std::string* tag) const;
  // The list comes by value, so the awaiting task holds its own references and later changes to
  // the catalogue do not touch it.
  static Engine::Task<> AwaitAll(std::vector<Engine::Ref<BaseSystem>> systems);
  // A vector of pairs keeps the order of addition, which a map sorted by type_index would lose.
  std::vector<std::pair<std::type_index, Engine::Ref<BaseSystem>>> _systemsCatalog;
};

class Systems {
 public:
  static void DisableSystemsWithTag(const std::string& tag);
  static void EnableSystemsWithTag(const std::string& tag);
  static void DisableAllRegisteredSystems();
  static void EnableAllRegisteredSystems();
  template <class T>
  static Engine::Task<> SystemInitialization() {
    // Without a container the caller gets a finished task, so awaiting it is still valid.
    auto* container = SystemsContainer::Instance();
    return container ? container->SystemInitializationAwaiter<T>() : Engine::CompletedTask();
  }
  static Engine::Task<> SystemsWithTagInitialization(const std::string& tag);
  static Engine::Task<> AllSystemsInitialization();
};

}  // namespace Skarnel::Core
