#pragma once
// A component system: told of each CRotatingThing that joins, it turns the thing at every physics step. The
// subscription goes into the entity's bag in this system, so it ends when the entity leaves.
#include "ecs/systems/OnComponentSystem.h"
#include "examples/ecs/PhysicsSteps.h"
#include "examples/ecs/Placement.h"

namespace Skarnel::Examples::Systems {

class CSRotatingThing final : public Core::OnComponentSystem<Components::CRotatingThing> {
 protected:
  Engine::Task<> OnSystemEnable() override { return Engine::CompletedTask(); }
  void OnSystemDisable() override {}
  void OnSystemUpdate() override {}
  void OnSystemFixedUpdate() override {}
  void OnSystemLateUpdate() override {}

  void OnComponentRegistered(Components::CRotatingThing& thing) override {
    thing.CurrentAngle = 0;
    PlaceOnCircle(thing);
    auto subscription = PhysicsSteps().Subscribe([&thing](double dt) {
      thing.CurrentAngle += thing.RotationSpeed * static_cast<float>(dt);
      PlaceOnCircle(thing);
    });
    Core::SystemsEntityDisposableExtension::AddToEntityDisposable(subscription, this, thing.GetEntity());
  }
  void OnComponentUnregistered(Components::CRotatingThing&) override {}
};

}  // namespace Skarnel::Examples::Systems
