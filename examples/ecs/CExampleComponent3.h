#pragma once
#include "ecs/entities/EntityComponent.h"

namespace Skarnel::Examples::Components {

/// No data: whether it is enabled decides which entity system follows the entity.
class CExampleComponent3 final : public Core::EntityComponent<CExampleComponent3> {
 protected:
  void OnComponentCreation() override {}
  void OnComponentEnable() override {}
  void OnComponentDisable() override {}
};

}  // namespace Skarnel::Examples::Components
