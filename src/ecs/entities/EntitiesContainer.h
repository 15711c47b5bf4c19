#pragma once
// Every enabled entity, and three commands: registered, registration updated (its enabled set was recomputed) and
// unregistered. Subscribers run synchronously, in subscription order.
#include <typeindex>
#include <vector>

#include "ecs/entities/Entity.h"
#include "engine/reactive/Subject.h"
#include "foundation/core/Singleton.h"

namespace Skarnel::Core {

class EntitiesContainer : public Skarnel::Utilities::Singleton<EntitiesContainer> {
 public:
  Engine::ReactiveCommand<Entity*> EntityRegistered;
  Engine::ReactiveCommand<Entity*> EntityRegistrationUpdated;
  Engine::ReactiveCommand<Entity*> EntityUnregistered;

  void RegisterEntity(Entity* entity);
  void UnregisterEntity(Entity* entity);
  void UpdateEntityRegistration(Entity* entity);
  bool IsRegistered(const Entity* entity) const;
  /// Registered entities in registration order.
  std::vector<Entity*> RegisteredEntities() const;
  std::vector<Entity*> GetAllEntitiesWithComponent(std::type_index componentType) const;

 private:
  std::vector<Engine::Ref<Entity>> _registeredEntities;
};

template <class T>
std::vector<Entity*> EntityComponent<T>::GetAllEntities() {
  auto* container = EntitiesContainer::Instance();
  return container ? container->GetAllEntitiesWithComponent(typeid(T)) : std::vector<Entity*>{};
}

}  // namespace Skarnel::Core
