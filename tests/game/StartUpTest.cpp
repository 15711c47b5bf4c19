// From the loading screen to the first lobby: the loading label's dots and its fade, and the application core's
// steps in their order.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/AppCore.h"
#include "game/core/AppParameters.h"

using Zelmora::Tarnwick::AppCore::AppCore;
using Zelmora::Tarnwick::AppCore::AppParameters;

namespace Tests {

TEST(StartUp, TheLoadingLabelCountsItsDotsAndTheScreenFadesOnceTheGameIsUp) {
  Engine::HeadlessDevice device(TestSettings());
  Game::RegisterTypes(device.App());
  auto& registry = device.App().Static<Engine::TypeRegistry>();
  if (!registry.Find<Engine::Text>()) Engine::RegisterTypes(registry);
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

}  // namespace Tests
