// A frame of the entity-component-system framework's logic on the headless device, with a thousand and with ten
// thousand entities. Each entity carries a rotating thing that a component system turns at every physics step, as
// the game's puzzle systems do with their components.
#include <benchmark/benchmark.h>

#include <string>

#include "ecs/RegisterTypes.h"
#include "ecs/systems/SystemClasses.h"
#include "engine/core/Log.h"
#include "examples/ecs/CSRotatingThing.h"
#include "foundation/RegisterTypes.h"
#include "platform/headless/HeadlessDevice.h"

namespace {

using Skarnel::Examples::Components::CRotatingThing;
using Skarnel::Examples::Systems::CSRotatingThing;

void EntityFrame(benchmark::State& state) {
  const auto count = static_cast<int>(state.range(0));
  Engine::HeadlessDevice device;
  auto& app = device.App();
  Foundation::RegisterTypes(app);
  Ecs::RegisterTypes(app);
  app.AddStartupHook(Engine::StartupMoment::BeforeFirstScene, [] { Engine::Logger::SetEnabled(false); });
  Skarnel::Core::SystemClasses::Add<CSRotatingThing>();
  app.SetSceneSource([count](const std::string&) {
    return [count](Engine::Scene& scene) {
      scene.CreateObject("Systems").AddComponent<CSRotatingThing>();
      for (int i = 0; i < count; ++i) {
        auto& thing = scene.CreateObject("Thing " + std::to_string(i));
        thing.GetTransform().SetPosition(Engine::Vector3(i % 100, i / 100, 5));
        thing.AddComponent<CRotatingThing>().RotationSpeed = 1 + i % 7;
      }
    };
  });
  app.Start("Things");
  device.Frames(10);  // the systems start and the entities register
  for (auto _ : state) device.Frame();
  state.SetItemsProcessed(state.iterations() * count);
}

BENCHMARK(EntityFrame)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
