// The info/system framework at work. One object carries the three systems, five objects carry one info each. Infos
// stand in the registry while enabled; systems hear of them once both are ready, and are ticked with live lists.
#include "examples/InfoExample.h"

#include "ecs/RegisterTypes.h"
#include "ecs/infos/InfoSystemClasses.h"
#include "examples/infos/ExampleSystem.h"
#include "examples/infos/ExampleSystem1.h"
#include "examples/infos/ExampleSystem2.h"
#include "foundation/RegisterTypes.h"
#include "platform/headless/HeadlessDevice.h"

namespace Examples {

using namespace Kestrine::Common::InfoSystems;
using namespace Kestrine::Common::InfoSystems::Example;

namespace {

constexpr double FrameTime = 0.25;

/// An object with one info whose values are set before it is enabled, as a scene file sets them.
template <class T, class Set>
void AddInfo(Engine::Scene& scene, const std::string& name, Set set) {
  auto& object = scene.CreateObject(name);
  object.SetActive(false);
  set(object.AddComponent<T>());
  object.SetActive(true);
}

void BuildScene(Engine::Scene& scene) {
  auto& systems = scene.CreateObject("Systems");
  systems.AddComponent<ExampleSystem>();
  systems.AddComponent<ExampleSystem1>();
  systems.AddComponent<ExampleSystem2>();

  AddInfo<ExampleInfo1>(scene, "First", [](ExampleInfo1& info) { info.SetIntProperty(7); });
  AddInfo<ExampleInfo2>(scene, "Second", [](ExampleInfo2& info) { info.SetFloatProperty(0.5f); });
  AddInfo<ExampleInfo3>(scene, "Third", [](ExampleInfo3& info) { info.floatProperty = 1.5f; });
  AddInfo<ExampleInfo4>(scene, "Fourth", [](ExampleInfo4& info) { info.intProperty = 4; });
  AddInfo<ExampleInfo5>(scene, "Fifth", [](ExampleInfo5& info) { info.intProperty = 5; });
}

}  // namespace

void RunInfoExample(LogPrinter& printer) {
  printer.Title("Info/system framework");
  Engine::HeadlessDevice device;
  auto& app = device.App();
  Foundation::RegisterTypes(app);
  Ecs::RegisterTypes(app);
  // The printer shows the log; the engine's own output would repeat it.
  app.AddStartupHook(Engine::StartupMoment::BeforeFirstScene, [] { Engine::Logger::SetEnabled(false); });
  // A system learns from this table which engine hooks its class declares itself.
  InfoSystemClasses::Add<ExampleSystem>();
  InfoSystemClasses::Add<ExampleSystem1>();
  InfoSystemClasses::Add<ExampleSystem2>();
  app.SetSceneSource([](const std::string&) { return BuildScene; });
  app.Start("InfoExample");
  auto play = [&](double seconds) {
    for (double played = 0; played < seconds - 1e-9; played += FrameTime) {
      device.Frame(FrameTime);
      printer.EndFrame();
    }
  };

  play(3.5);
  Engine::Logger::Info("[Example]: First is deactivated, so its info leaves the registry");
  app.ActiveScene().Find("First")->SetActive(false);
  play(0.5);
  Engine::Logger::Info("[Example]: Systems is deactivated");
  app.ActiveScene().Find("Systems")->SetActive(false);
  printer.Done();
}

}  // namespace Examples
