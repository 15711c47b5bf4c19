/*
 * Keeps the set of entities that match the system's required and excluded component classes, and
 * reports arrivals and departures to the subclass. Creation collects the two class lists;
 * initialization fills the set from the container's registry, reports it, then subscribes to the
 * container's three events, which lead to Join, Leave or Reevaluate. A reported entity has a bag
 * of disposables that ends when it leaves or when the system is disabled.
 */
#include "ecs/systems/OnEntitySystem.h"

#include <algorithm>
#include <stdexcept>

#include "ecs/systems/SystemClasses.h"
#include "foundation/extensions/IEnumerableExtension.h"

namespace Skarnel::Core {

namespace {
void AddUnique(std::vector<std::type_index>& into, const std::vector<std::type_index>& types) {
  for (auto type : types)
    if (std::find(into.begin(), into.end(), type) == into.end()) into.push_back(type);
}
}  // namespace

void OnEntitySystem::WhenCreated() {
  BaseSystem::WhenCreated();
  auto markers = SystemClasses::Markers(typeid(*this));
  AddUnique(_requiredComponents, markers.OnEntitiesWithComponents);
  AddUnique(_excludedComponents, markers.OnEntitiesWithoutComponents);
  // These virtual calls belong here and not in a constructor, where a subclass's override would
  // not be reached.
  AddUnique(_requiredComponents, AdditionalRequiredComponents());
  AddUnique(_excludedComponents, AdditionalExcludedComponents());
  EntitiesContainer::Instance();
}

void OnEntitySystem::WhenEnabled() {
  // Emptied first, because the base call starts the initialization that fills the list again.
  _affectedEntities.clear();
  BaseSystem::WhenEnabled();
}

Engine::Task<> OnEntitySystem::Initialization(Engine::CancellationToken token) {
  Initialized = false;
  co_await OnSystemEnable();
  token.ThrowIfCancellationRequested();
  auto* container = EntitiesContainer::Instance();
  // Returning here leaves Initialized false, so the per-frame hooks stay off.
  if (!container) co_return;
  for (auto* entity : container->RegisteredEntities())
    if (IsSuitable(*entity)) _affectedEntities.emplace_back(entity);
  // A registration hook may disable this system, which clears _affectedEntities, so the walk runs
  // over a copy.
  auto initial = _affectedEntities;
  for (auto& entity : initial) {
    // An earlier report of the walk may have taken this entity out of the registry.
    if (!entity || !container->IsRegistered(entity.TryGet())) continue;
    _entitiesDisposables[entity.TryGet()] = std::make_unique<Engine::CompositeDisposable>();
    OnEntityRegistered(*entity);
  }
  container->EntityRegistered
      .Subscribe([this](Entity* entity) {
        if (IsSuitable(*entity)) Join(entity);
      })
      .AddTo(LifetimeDisposables);
  container->EntityUnregistered
      .Subscribe([this](Entity* entity) {
        if (IsSuitable(*entity)) Leave(entity);
      })
      .AddTo(LifetimeDisposables);
  // Not filtered by IsSuitable, since an entity that has just stopped matching must still reach
  // Leave.
  container->EntityRegistrationUpdated.Subscribe([this](Entity* entity) { Reevaluate(entity); })
      .AddTo(LifetimeDisposables);
  Initialized = true;
}

bool OnEntitySystem::IsSuitable(const Entity& entity) const {
  using Skarnel::Extensions::IEnumerableExtension;
  const auto& enabled = entity.EnabledComponents();
  // With A and B required and C excluded, enabled A, B, D matches; A alone and A, B, C do not.
  return IEnumerableExtension::ContainsAllItems(enabled, _requiredComponents) &&
         !IEnumerableExtension::ContainsAnyItems(enabled, _excludedComponents);
}

bool OnEntitySystem::Follows(const Entity* entity) const {
  return std::any_of(_affectedEntities.begin(), _affectedEntities.end(),
                     [&](const Engine::Ref<Entity>& ref) { return ref.TryGet() == entity; });
}

void OnEntitySystem::Join(Entity* entity) {
  // A system told of the entity before this one may have taken it out again, and this one has heard of the removal.
  auto* container = EntitiesContainer::Existing();
  if (Follows(entity) || !container || !container->IsRegistered(entity)) return;
  _entitiesDisposables[entity] = std::make_unique<Engine::CompositeDisposable>();
  // The hook runs before the entity is in AffectedEntities, whereas in the initial walk the list
  // is already filled.
  OnEntityRegistered(*entity);
  _affectedEntities.emplace_back(entity);
}

void OnEntitySystem::Leave(Entity* entity) {
  std::erase_if(_affectedEntities, [&](const Engine::Ref<Entity>& ref) { return ref.TryGet() == entity || !ref; });
  if (auto bag = _entitiesDisposables.find(entity); bag != _entitiesDisposables.end()) {
    // The bag leaves the map before it is disposed, so code run by the disposal that comes back to
    // this system finds no bag for the entity.
    auto owned = std::move(bag->second);
    _entitiesDisposables.erase(bag);
    owned->Dispose();
  }
  OnEntityUnregistered(*entity);
}

void OnEntitySystem::Reevaluate(Entity* entity) {
  if (IsSuitable(*entity))
    Join(entity);
  else if (Follows(entity))
    Leave(entity);
}

void OnEntitySystem::WhenDisabled() {
  // The base call comes first: it clears the event subscriptions, so disposing of the bags cannot
  // bring in Join or Leave through them, and OnSystemDisable still sees the followed entities.
  // Those get no OnEntityUnregistered.
  BaseSystem::WhenDisabled();
  auto bags = std::move(_entitiesDisposables);
  _entitiesDisposables.clear();
  for (auto& [entity, bag] : bags) bag->Dispose();
  _affectedEntities.clear();
}

void OnEntitySystem::AddToEntityDisposable(Entity* entity, Engine::Disposable disposable) {
  // An entity that is joining has its bag before it is followed, so what its registration hook subscribes is kept
  // and ends when it leaves.
  if (auto bag = _entitiesDisposables.find(entity); bag != _entitiesDisposables.end()) bag->second->Add(disposable);
}

Engine::Disposable SystemsEntityDisposableExtension::AddToEntityDisposable(Engine::Disposable disposable,
                                                                           OnEntitySystem* system, Entity* entity) {
  if (disposable.IsEmpty()) throw std::invalid_argument("Value cannot be null. (Parameter 'disposable')");
  if (!system || system->IsDestroyed()) throw std::invalid_argument("Value cannot be null. (Parameter 'system')");
  if (!entity || entity->IsDestroyed()) throw std::invalid_argument("Value cannot be null. (Parameter 'entity')");
  // Nothing is added for an entity without a bag, yet the disposable is still returned, and ending
  // it is then up to the caller.
  system->AddToEntityDisposable(entity, disposable);
  return disposable;
}

}  // namespace Skarnel::Core
