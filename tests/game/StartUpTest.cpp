// From the loading screen to the first lobby: the loading label's dots and its fade, and the application core's
// steps in their order.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "ecs/systems/OnComponentSystem.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/AppCore.h"
#include "game/core/AppParameters.h"

using Zelmora::Tarnwick::AppCore::AppCore;
using Zelmora::Tarnwick::AppCore::AppParameters;

namespace Tests {

namespace {
/// A manager and a system that take their time to start.
struct MSlowStart final : Kestrine::Common::ManagersCore::Manager<MSlowStart> {
  double seconds = 0;
  Engine::Task<> ManagerInitialization() override { co_await Engine::Delay(seconds); }
};
struct CSlowStart final : Skarnel::Core::EntityComponent<CSlowStart> {};
struct SSlowStart final : Skarnel::Core::OnComponentSystem<CSlowStart> {
  double seconds = 0;
  Engine::Task<> OnSystemEnable() override { co_await Engine::Delay(seconds); }
};
}  // namespace

TEST(StartUp, TheLoadingLabelCountsItsDotsAndTheScreenFadesOnceTheGameIsUp) {
  Engine::HeadlessDevice device(TestSettings());
  Game::RegisterTypes(device.App());
  RegisterEngineTypes(device.App());
  int loads = 0;
  device.App().SetSceneSource([&](const std::string& name) -> Engine::Application::SceneBuilder {
    EXPECT_EQ(name, "GameProd");
    return [&](Engine::Scene&) { ++loads; };
  });
  auto& loader =
      Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("LoadingScreen"));
  Engine::Ref<Engine::SceneObject> alive(&loader);
  auto& label = *loader.Find("Label")->GetComponent<Engine::Text>();

  struct Step {
    double at;
    const char* text;
  };
  double now = 0;
  for (auto [at, text] : {Step{0.28, "Loading"}, Step{0.32, "Loading."}, Step{0.62, "Loading.."},
                          Step{0.92, "Loading..."}, Step{1.22, "Loading."}}) {
    device.Play(at - now);
    now = at;
    EXPECT_EQ(label.GetText(), text) << at << " s";
  }
  EXPECT_EQ(loads, 1) << "the game scene loads while the dots run";
  EXPECT_TRUE(alive) << "it waits for the game";

  AppCore::AppInitialized() = true;
  device.Play(0.25);
  const float alpha = loader.GetComponent<Engine::CanvasGroup>()->Alpha();
  EXPECT_GT(alpha, 0.05f) << "half way through its fade";
  EXPECT_LT(alpha, 0.95f);
  device.Play(0.3);
  EXPECT_FALSE(alive) << "gone half a second after the game is up";
}

TEST(StartUp, TheCoreStartsTheServicesThenOpensTheFirstScreensBehindTheFade) {
  GameFixture game;
  AppParameters::SetLoadLevelInMenu(false);
  game.Start();
  std::vector<std::string> steps;
  AppCore::AppInitialized().Subscribe([&](bool up) {
    if (up) steps.push_back("initialised");
  });
  game.contract->DoFadeIn.Subscribe(
      [&](const Zelmora::Gui::FadeRequest& fade) { steps.push_back("fade in " + std::to_string(fade.Duration)); });
  game.contract->DoFadeOut.Subscribe(
      [&](const Zelmora::Gui::FadeRequest& fade) { steps.push_back("fade out " + std::to_string(fade.Duration)); });

  game.device->App().CreateObject("AppCore").AddComponent<AppCore>();
  EXPECT_EQ(game.device->Started(), (std::vector<std::string>{"Social", "Analytics"})) << "when it is created";
  game.device->Frames(2);
  EXPECT_EQ(steps, (std::vector<std::string>{"initialised", "fade in 0.000000"}));
  EXPECT_TRUE(game.gui.shown.empty()) << "the screens wait behind the opaque overlay";
  game.device->Play(0.52);
  EXPECT_EQ(steps, (std::vector<std::string>{"initialised", "fade in 0.000000", "fade out 0.500000"}));
  EXPECT_EQ(game.gui.ShownNames(), (std::vector<std::string>{"TopPanel", "LobbyScreen", "CheatsScreen"}));
  using Zelmora::Gui::DisplayMode;
  EXPECT_EQ(game.gui.shown[0].mode, DisplayMode::Persistent);
  EXPECT_EQ(game.gui.shown[1].mode, DisplayMode::Screen);
  EXPECT_EQ(game.gui.shown[2].mode, DisplayMode::Persistent);
  EXPECT_EQ(game.device->Started().size(), 2u) << "started once";
}

TEST(StartUp, TheGameIsUpOnlyOnceEveryManagerHasRegisteredAndEverySystemHasStarted) {
  struct Case {
    double manager, system;
  };
  for (auto [manager, system] : {Case{2, 0.5}, Case{0.5, 2}}) {
    GameFixture game;
    game.Start();
    auto& slow = game.device->App().CreateObject("Slow");
    slow.SetActive(false);
    slow.AddComponent<MSlowStart>().seconds = manager;
    slow.AddComponent<SSlowStart>().seconds = system;
    slow.SetActive(true);
    game.device->App().CreateObject("AppCore").AddComponent<AppCore>();
    game.device->Play(1.5);
    EXPECT_FALSE(AppCore::AppInitialized().Value()) << "manager " << manager << " s, system " << system << " s";
    game.device->Play(1);
    EXPECT_TRUE(AppCore::AppInitialized().Value()) << "manager " << manager << " s, system " << system << " s";
  }
}

TEST(StartUp, AReleaseBuildSwitchesMultiTouchAndTheLoggerOffWhereADebugBuildKeepsBoth) {
  for (bool debug : {false, true}) {
    auto settings = TestSettings();
    settings.debugBuild = debug;
    GameFixture game(nullptr, settings);
    game.Start();
    Engine::Input::Current().SetMultiTouchEnabled(true);
    game.device->App().CreateObject("AppCore").AddComponent<AppCore>();
    game.device->Frames(2);
    const bool logging = Engine::Logger::Enabled();
    Engine::Logger::SetEnabled(true);  // the logger is the whole program's: the tests after this one log
    EXPECT_EQ(logging, debug);
    game.device->Press({10, 10}, 0);
    game.device->Press({90, 90}, 1);
    game.device->Frame();
    EXPECT_EQ(Engine::Input::Current().TouchCount(), debug ? 2 : 1) << (debug ? "debug" : "release");
  }
}

}  // namespace Tests
