#pragma once
// The per-object index of entity-component-system components, and the set of classes whose components were enabled
// at its last recomputation. Components flag it; it recomputes at its next late-frame update.
#include <set>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "ecs/entities/EntityComponent.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

namespace Skarnel::Core {

class EntitiesContainer;

class Entity final : public Engine::Behaviour {
 public:
  bool NeedToUpdateRegistration = false;

  const std::set<std::type_index>& EnabledComponents() const { return _enabledComponents; }
  template <class T>
  T* EComponent() const {
    auto found = _allComponents.find(typeid(T));
    return found == _allComponents.end() ? nullptr : dynamic_cast<T*>(found->second.TryGet());
  }
  template <class T>
  T& AddEComponent() {
    if (auto* found = EComponent<T>()) return *found;
    auto& component = Owner().AddComponent<T>();
    _allComponents[typeid(component)] = &component;
    return component;
  }
  template <class T>
  void EnableComponent() {
    AddEComponent<T>().Enable();
  }
  template <class T>
  void DisableComponent() {
    if (auto* component = EComponent<T>()) component->Disable();
  }

  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;
  void EveryLateFrame() override;
  /// Takes a component that is destroyed on its own out of the index.
  void ForgetComponent(EntityComponent<>& component);

 private:
  void UpdateRegistration();
  EntitiesContainer* Container() const;

  std::unordered_map<std::type_index, Engine::Ref<EntityComponent<>>> _allComponents;
  std::set<std::type_index> _enabledComponents;
};

}  // namespace Skarnel::Core
