#pragma once
// An entity system over the entities with all three example components enabled (its marker). Each execution of an
// entity's ExampleRC adds 1 to its counter.
#include "ecs/systems/OnEntitySystem.h"
#include "engine/core/Log.h"
#include "examples/ecs/CExampleComponent1.h"
#include "examples/ecs/CExampleComponent2.h"

namespace Skarnel::Examples::Systems {

class ESExampleOnEntitySystem1 final : public Core::OnEntitySystem {
 protected:
  Engine::Task<> OnSystemEnable() override {
    Engine::Logger::Info("[ESExampleOnEntitySystem1]: system initialization finished");
    return Engine::CompletedTask();
  }
  void OnSystemDisable() override {}
  void OnSystemUpdate() override {}
  void OnSystemFixedUpdate() override {}
  void OnSystemLateUpdate() override {}

  void OnEntityRegistered(Core::Entity& entity) override {
    Engine::Logger::Info("[ESExampleOnEntitySystem1]: " + entity.Owner().Name() + " was registered");
    auto* counter = entity.EComponent<Components::CExampleComponent2>();
    auto subscription = entity.EComponent<Components::CExampleComponent1>()->ExampleRC.Subscribe(
        [counter] { counter->ExampleIntProperty += 1; });
    AddToEntityDisposable(&entity, subscription);  // ends when the entity leaves this system
  }
  void OnEntityUnregistered(Core::Entity& entity) override {
    Engine::Logger::Info("[ESExampleOnEntitySystem1]: " + entity.Owner().Name() + " was unregistered");
  }
};

}  // namespace Skarnel::Examples::Systems
