#pragma once
// A component system that logs: five seconds after each CExampleComponent1 joins, and, when asked, every frame.
#include "ecs/systems/OnComponentSystem.h"
#include "engine/core/Log.h"
#include "engine/reactive/Streams.h"
#include "examples/ecs/CExampleComponent1.h"

namespace Skarnel::Examples::Systems {

class CSExampleOnComponentSystem final : public Core::OnComponentSystem<Components::CExampleComponent1> {
 public:
  bool LogUpdateMessages = false;

 protected:
  Engine::Task<> OnSystemEnable() override { return Engine::CompletedTask(); }
  void OnSystemDisable() override {}
  void OnSystemUpdate() override {
    if (!LogUpdateMessages) return;
    for (auto& component : AffectedComponents())
      if (component) Engine::Logger::Info("[CSExampleOnComponentSystem]: " + component->Owner().Name() + " update");
  }
  void OnSystemFixedUpdate() override {}
  void OnSystemLateUpdate() override {}

  void OnComponentRegistered(Components::CExampleComponent1& component) override {
    Engine::Ref<Components::CExampleComponent1> registered(component);
    auto timer = Engine::Timer(5).Subscribe([registered] {
      if (registered)
        Engine::Logger::Info("[CSExampleOnComponentSystem]: " + registered->Owner().Name() +
                             " was registered 5 second ago");
    });
    // Ends with whichever goes first: the component's enable cycle or the system's.
    timer.AddTo(component.LifetimeDisposables);
    timer.AddTo(LifetimeDisposables);
  }
  void OnComponentUnregistered(Components::CExampleComponent1&) override {}
};

}  // namespace Skarnel::Examples::Systems
