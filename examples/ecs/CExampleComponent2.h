#pragma once
#include "ecs/entities/EntityComponent.h"

namespace Skarnel::Examples::Components {

/// A counter that the entity systems change; it starts again from 0 at each enable.
class CExampleComponent2 final : public Core::EntityComponent<CExampleComponent2> {
 public:
  int ExampleIntProperty = 0;

 protected:
  void OnComponentCreation() override {}
  void OnComponentEnable() override { ExampleIntProperty = 0; }
  void OnComponentDisable() override {}
};

}  // namespace Skarnel::Examples::Components
