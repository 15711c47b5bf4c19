#pragma once
// A thing that goes round a circle about the point where it was placed. CSRotatingThing and ESRotatingThing move it.
#include "ecs/entities/EntityComponent.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"

namespace Skarnel::Examples::Components {

class CRotatingThing final : public Core::EntityComponent<CRotatingThing> {
 public:
  float Radius = 1;
  float RotationSpeed = 1;  // radians per second
  Engine::Vector2 CenterPosition{0, 0};
  float CurrentAngle = 0;  // radians

 protected:
  // A component's own hooks are these three; the engine's When… hooks belong to the framework.
  void OnComponentCreation() override {
    auto position = Owner().GetTransform().Position();
    CenterPosition = Engine::Vector2(position.x, position.y);
  }
  void OnComponentEnable() override {}
  void OnComponentDisable() override {}
};

}  // namespace Skarnel::Examples::Components
