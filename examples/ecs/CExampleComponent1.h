#pragma once
#include "ecs/entities/EntityComponent.h"
#include "engine/reactive/Subject.h"

namespace Skarnel::Examples::Components {

/// Carries a command that the entity systems react to.
class CExampleComponent1 final : public Core::EntityComponent<CExampleComponent1> {
 public:
  Engine::ReactiveCommand<> ExampleRC;

 protected:
  void OnComponentCreation() override {}
  void OnComponentEnable() override {}
  void OnComponentDisable() override {}
};

}  // namespace Skarnel::Examples::Components
