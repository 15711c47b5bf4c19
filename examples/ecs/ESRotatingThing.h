#pragma once
// The entity form of CSRotatingThing: it follows the entities that hold a CRotatingThing (its marker, given where the
// class is added to the table of systems) and turns each at every physics step. Place one of the two, not both.
#include "ecs/systems/OnEntitySystem.h"
#include "examples/ecs/PhysicsSteps.h"
#include "examples/ecs/Placement.h"

namespace Skarnel::Examples::Systems {

class ESRotatingThing final : public Core::OnEntitySystem {
 protected:
  Engine::Task<> OnSystemEnable() override { return Engine::CompletedTask(); }
  void OnSystemDisable() override {}
  void OnSystemUpdate() override {
    for (auto& entity : AffectedEntities()) (void)entity;  // where per-frame work on each entity would go
  }
  void OnSystemFixedUpdate() override {}
  void OnSystemLateUpdate() override {}

  void OnEntityRegistered(Core::Entity& entity) override {
    auto& thing = *entity.EComponent<Components::CRotatingThing>();
    thing.CurrentAngle = 0;
    PlaceOnCircle(thing);
    auto subscription = PhysicsSteps().Subscribe([&thing](double dt) {
      thing.CurrentAngle += thing.RotationSpeed * static_cast<float>(dt);
      PlaceOnCircle(thing);
    });
    AddToEntityDisposable(&entity, subscription);
  }
  void OnEntityUnregistered(Core::Entity&) override {}
};

}  // namespace Skarnel::Examples::Systems
