#pragma once
// An entity system with every marker of the framework (given in EcsExample.cpp): it needs ESExampleOnEntitySystem1,
// follows the entities with components 1 and 2 enabled and component 3 not, carries two tags and runs at order 10.
// Its set-up takes two seconds; entities reach it once that is done. Each ExampleRC subtracts 1 from the counter.
#include "ecs/systems/OnEntitySystem.h"
#include "engine/core/Log.h"
#include "examples/ecs/CExampleComponent1.h"
#include "examples/ecs/CExampleComponent2.h"
#include "foundation/extensions/TimeSpanExtension.h"

namespace Skarnel::Examples::Systems {

class ESExampleOnEntitySystem2 final : public Core::OnEntitySystem {
 protected:
  Engine::Task<> OnSystemEnable() override {
    using namespace std::chrono_literals;
    Engine::Logger::Info("[ESExampleOnEntitySystem2]: system initialization started");
    co_await Extensions::TimeSpanExtension::GetAwaiter(2s);
    Engine::Logger::Info("[ESExampleOnEntitySystem2]: system initialization finished");
  }
  void OnSystemDisable() override {}
  void OnSystemUpdate() override {}
  void OnSystemFixedUpdate() override {}
  void OnSystemLateUpdate() override {}

  void OnEntityRegistered(Core::Entity& entity) override {
    Engine::Logger::Info("[ESExampleOnEntitySystem2]: " + entity.Owner().Name() + " was registered");
    auto* counter = entity.EComponent<Components::CExampleComponent2>();
    auto subscription = entity.EComponent<Components::CExampleComponent1>()->ExampleRC.Subscribe(
        [counter] { counter->ExampleIntProperty -= 1; });
    AddToEntityDisposable(&entity, subscription);
  }
  void OnEntityUnregistered(Core::Entity& entity) override {
    Engine::Logger::Info("[ESExampleOnEntitySystem2]: " + entity.Owner().Name() + " was unregistered");
  }
};

}  // namespace Skarnel::Examples::Systems
