#pragma once
// A system over the entities that hold an enabled T, told when a T joins and when it leaves.
//
//   class CSElevator final : public OnComponentSystem<CElevator> {
//     void OnComponentRegistered(CElevator& elevator) override;
//   };
#include <algorithm>
#include <vector>

#include "ecs/systems/OnEntitySystem.h"

namespace Skarnel::Core {

template <class T>
class OnComponentSystem : public OnEntitySystem {
 public:
  void WhenEnabled() override {
    _affectedComponents.clear();
    OnEntitySystem::WhenEnabled();
  }
  void WhenDisabled() override {
    _affectedComponents.clear();
    OnEntitySystem::WhenDisabled();
  }

 protected:
  virtual void OnComponentRegistered(T&) {}
  virtual void OnComponentUnregistered(T&) {}
  const std::vector<Engine::Ref<T>>& AffectedComponents() const { return _affectedComponents; }

  void OnEntityRegistered(Entity& entity) override {
    auto* component = entity.EComponent<T>();
    if (!component) return;
    OnComponentRegistered(*component);
    _affectedComponents.emplace_back(component);
  }
  void OnEntityUnregistered(Entity& entity) override {
    auto* component = entity.EComponent<T>();
    if (!component) return;
    std::erase_if(_affectedComponents, [&](const Engine::Ref<T>& ref) { return ref.TryGet() == component || !ref; });
    OnComponentUnregistered(*component);
  }
  std::vector<std::type_index> AdditionalRequiredComponents() override { return {typeid(T)}; }

 private:
  std::vector<Engine::Ref<T>> _affectedComponents;
};

}  // namespace Skarnel::Core
