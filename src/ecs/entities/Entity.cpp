#include "ecs/entities/Entity.h"

#include "ecs/entities/EntitiesContainer.h"

namespace Skarnel::Core {

void EntityComponent<void>::LeaveEntity() {
  if (auto* entity = _parentEntity.TryGet(); entity && !entity->IsDestroyed()) entity->ForgetComponent(*this);
}

void EntityComponent<void>::FlagEntity() {
  if (auto* entity = _parentEntity.TryGet()) entity->NeedToUpdateRegistration = true;
}

Entity& EntityComponent<void>::FindOrAddEntity() {
  if (auto* entity = Owner().GetComponent<Entity>()) return *entity;
  return Owner().AddComponent<Entity>();
}

EntitiesContainer* Entity::Container() const { return EntitiesContainer::Instance(); }

void Entity::WhenCreated() {
  for (auto* component : Owner().GetComponents<EntityComponent<>>())
    if (!_allComponents.contains(typeid(*component))) _allComponents[typeid(*component)] = component;
  Container();
}

void Entity::WhenEnabled() {
  if (auto* container = Container()) container->RegisterEntity(this);
}

void Entity::WhenDisabled() {
  if (auto* container = EntitiesContainer::Existing()) container->UnregisterEntity(this);
}

void Entity::EveryLateFrame() {
  if (!NeedToUpdateRegistration) return;
  NeedToUpdateRegistration = false;
  UpdateRegistration();
}

void Entity::UpdateRegistration() {
  if (!Owner().ActiveSelf()) return;
  _enabledComponents.clear();
  for (auto& [type, component] : _allComponents)
    if (component && !component->IsDestroyed() && component->Enabled()) _enabledComponents.insert(type);
  if (auto* container = Container()) container->UpdateEntityRegistration(this);
  // A component destroyed on its own leaves the index only now, so that the systems it leaves are handed it.
  std::erase_if(_allComponents, [](const auto& entry) { return !entry.second || entry.second->IsDestroyed(); });
}

void Entity::ForgetComponent(EntityComponent<>& component) {
  auto found = _allComponents.find(typeid(component));
  if (found == _allComponents.end() || found->second.TryGet() != &component) return;
  // Destroyed after this entity's last recomputation: the systems that follow it by this class let it go now,
  // while the component still exists.
  if (_enabledComponents.erase(typeid(component)) > 0)
    if (auto* container = EntitiesContainer::Existing()) container->UpdateEntityRegistration(this);
  _allComponents.erase(typeid(component));
}

void EntitiesContainer::RegisterEntity(Entity* entity) {
  if (IsRegistered(entity)) return;
  _registeredEntities.emplace_back(entity);
  EntityRegistered.Execute(entity);
}

void EntitiesContainer::UnregisterEntity(Entity* entity) {
  if (!IsRegistered(entity)) return;
  std::erase_if(_registeredEntities, [&](const Engine::Ref<Entity>& ref) { return ref.TryGet() == entity || !ref; });
  EntityUnregistered.Execute(entity);
}

void EntitiesContainer::UpdateEntityRegistration(Entity* entity) {
  if (IsRegistered(entity)) EntityRegistrationUpdated.Execute(entity);
}

bool EntitiesContainer::IsRegistered(const Entity* entity) const {
  for (auto& ref : _registeredEntities)
    if (ref && ref.TryGet() == entity) return true;
  return false;
}

std::vector<Entity*> EntitiesContainer::RegisteredEntities() const {
  std::vector<Entity*> entities;
  for (auto& ref : _registeredEntities)
    if (ref) entities.push_back(ref.TryGet());
  return entities;
}

std::vector<Entity*> EntitiesContainer::GetAllEntitiesWithComponent(std::type_index componentType) const {
  std::vector<Entity*> entities;
  for (auto* entity : RegisteredEntities())
    if (entity->EnabledComponents().contains(componentType)) entities.push_back(entity);
  return entities;
}

}  // namespace Skarnel::Core
