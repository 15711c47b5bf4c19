// The entity-component-system framework at work. One object carries the systems; "Box" carries the three example
// components and "Wheel" a rotating thing, turned first by the component system and then by the entity system. Systems
// are told when an entity's enabled components come to match them, at the entity's next late frame.
#include "examples/EcsExample.h"

#include <fmt/format.h>

#include "ecs/RegisterTypes.h"
#include "examples/ecs/ExampleSystemClasses.h"
#include "foundation/RegisterTypes.h"
#include "platform/headless/HeadlessDevice.h"

namespace Examples {

using namespace Skarnel::Core;
using namespace Skarnel::Examples::Components;
using namespace Skarnel::Examples::Systems;

namespace {

constexpr double FrameTime = 0.1;

void BuildScene(Engine::Scene& scene) {
  auto& systems = scene.CreateObject("Systems");
  systems.SetActive(false);
  systems.AddComponent<CSRotatingThing>();
  // It does what CSRotatingThing does, per entity; it waits, disabled, until the example switches from one to the
  // other.
  systems.AddComponent<ESRotatingThing>().SetEnabled(false);
  systems.AddComponent<CSExampleOnComponentSystem>();
  systems.AddComponent<ESExampleOnEntitySystem1>();
  systems.AddComponent<ESExampleOnEntitySystem2>();
  systems.SetActive(true);

  auto& box = scene.CreateObject("Box");
  box.AddComponent<CExampleComponent1>();
  box.AddComponent<CExampleComponent2>();
  box.AddComponent<CExampleComponent3>();

  auto& wheel = scene.CreateObject("Wheel");
  wheel.GetTransform().SetPosition(Engine::Vector3(1, 1, 5));
  auto& thing = wheel.AddComponent<CRotatingThing>();
  thing.Radius = 2;
  thing.RotationSpeed = 3.14159265f / 2;  // a quarter turn a second
}

void Say(const std::string& text) { Engine::Logger::Info("[Example]: " + text); }

}  // namespace

void RunEcsExample(LogPrinter& printer) {
  printer.Title("Entity-component-system framework");
  Engine::HeadlessDevice device;
  auto& app = device.App();
  Foundation::RegisterTypes(app);
  Ecs::RegisterTypes(app);
  // The printer shows the log; the engine's own output would repeat it.
  app.AddStartupHook(Engine::StartupMoment::BeforeFirstScene, [] { Engine::Logger::SetEnabled(false); });
  AddSystemClasses();
  app.SetSceneSource([](const std::string&) { return BuildScene; });
  app.Start("EcsExample");
  auto play = [&](double seconds) {
    for (double played = 0; played < seconds - 1e-9; played += FrameTime) {
      device.Frame(FrameTime);
      printer.EndFrame();
    }
  };
  auto& box = *app.ActiveScene().Find("Box");
  auto& counter = *box.GetComponent<CExampleComponent2>();

  play(1);
  Say("Box executes ExampleRC twice");
  box.GetComponent<CExampleComponent1>()->ExampleRC.Execute();
  box.GetComponent<CExampleComponent1>()->ExampleRC.Execute();
  Say(fmt::format("Box's ExampleIntProperty is {}", counter.ExampleIntProperty));

  Say("Box disables CExampleComponent3, so system 1 lets it go and system 2 takes it");
  box.GetComponent<CExampleComponent3>()->Disable();
  play(2);
  Say("Box executes ExampleRC once");
  box.GetComponent<CExampleComponent1>()->ExampleRC.Execute();
  Say(fmt::format("Box's ExampleIntProperty is {}", counter.ExampleIntProperty));

  play(2.5);
  auto& wheel = app.ActiveScene().Find("Wheel")->GetTransform();
  auto sayWheel = [&] {
    auto at = wheel.Position();
    Say(fmt::format("after {:.1f} s the Wheel is at ({:.2f}, {:.2f}, {:.2f}), on its circle of radius 2 about (1, 1)",
                    app.GetTime().GameTime(), at.x, at.y, at.z));
  };
  sayWheel();

  auto& systems = *app.ActiveScene().Find("Systems");
  Say("CSExampleOnComponentSystem logs its updates for two frames");
  systems.GetComponent<CSExampleOnComponentSystem>()->LogUpdateMessages = true;
  play(0.2);
  systems.GetComponent<CSExampleOnComponentSystem>()->LogUpdateMessages = false;

  Say("CSRotatingThing is disabled and ESRotatingThing enabled, so the Wheel starts again from angle 0");
  systems.GetComponent<CSRotatingThing>()->SetEnabled(false);
  systems.GetComponent<ESRotatingThing>()->SetEnabled(true);
  sayWheel();
  play(1);
  sayWheel();
  printer.Done();
}

}  // namespace Examples
