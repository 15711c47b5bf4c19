#pragma once
// A system over the entities whose enabled component classes include every required class and none of the excluded
// ones. Required and excluded classes come from the class's table markers and from the Additional… hooks.
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "ecs/entities/EntitiesContainer.h"
#include "ecs/systems/BaseSystem.h"

namespace Skarnel::Core {

class OnEntitySystem : public BaseSystem {
 public:
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

  /// Adds to the entity's bag when this system follows the entity; otherwise does nothing.
  void AddToEntityDisposable(Entity* entity, Engine::Disposable disposable);

 protected:
  Engine::Task<> Initialization(Engine::CancellationToken token) override;
  virtual void OnEntityRegistered(Entity&) {}
  virtual void OnEntityUnregistered(Entity&) {}
  virtual std::vector<std::type_index> AdditionalRequiredComponents() { return {}; }
  virtual std::vector<std::type_index> AdditionalExcludedComponents() { return {}; }

  const std::vector<Engine::Ref<Entity>>& AffectedEntities() const { return _affectedEntities; }

 private:
  bool IsSuitable(const Entity& entity) const;
  bool Follows(const Entity* entity) const;
  void Join(Entity* entity);
  void Leave(Entity* entity);
  void Reevaluate(Entity* entity);

  std::vector<Engine::Ref<Entity>> _affectedEntities;
  std::vector<std::type_index> _requiredComponents, _excludedComponents;
  std::map<const Entity*, std::unique_ptr<Engine::CompositeDisposable>> _entitiesDisposables;
};

class SystemsEntityDisposableExtension {
 public:
  static Engine::Disposable AddToEntityDisposable(Engine::Disposable disposable, OnEntitySystem* system,
                                                  Entity* entity);
};

}  // namespace Skarnel::Core
