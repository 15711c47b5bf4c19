// The colour scheme of each level: chosen by the asset's rule when a level has loaded, applied to the light, the
// scene's shadows and fog and to every target by its exact identifier, also to targets that come later.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/colors/CRendererColorScheme.h"
#include "game/colors/CTextColorScheme.h"
#include "game/colors/ColorSchemesConfig.h"
#include "game/colors/MColorSchemes.h"
#include "game/colors/RegisterColorSchemeTypes.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"

using namespace Zelmora::Tarnwick;
using namespace Zelmora::Tarnwick::AppManagers;

namespace Tests {

// Splits a 0xRRGGBB number into channels from 0 to 1 with full opacity: 0x63C7C0 gives red 0x63 =
// 99, and 99 / 255 is about 0.39. Bits above the lowest 24 are ignored.
Engine::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

/// The component of that class on the object of that name.
template <class C>
C& Named(const std::string& name) {
  for (auto* component : Engine::Application::Current().FindComponents<C>())
    if (component->Owner().Name() == name) return *component;
  // A wrong name ends the test with a message instead of handing out a reference to nothing.
  throw std::logic_error("nothing on " + name);
}

/// The game's managers, then a scene of the template: a light, the scheme manager and system, and two meshes whose
/// identifiers are "Wall" and "wall". Schemes A to D give "Wall" the four wall colours; B keeps the scene's fog,
/// C has no sky.
struct ColorSchemes : ::testing::Test {
  GameFixture game;
  // Brings the game up to the point where the scene stands but no level has loaded, so no scheme
  // is applied yet. The engine's types are registered first because the scene template contains
  // engine components such as the light and the meshes.
  void Start(const std::string& scene, int level = 0) {
    RegisterEngineTypes(game.device->App());
    game.Start();
    game.Get<MData>().Level = level;
    auto& settings = Engine::RenderSettings::Current();
    // Gives the scene recognisable values of its own before the scheme manager is placed. They are
    // what a scheme that uses the defaults must bring back later, so setting them after Place
    // would be too late for the manager's start.
    settings.fog = false, settings.fogColor = Hex(0x123456), settings.skyTop = Hex(0x336699);
    game.Place(scene, 2);
  }
  // A scheme is chosen when a level has loaded, not when the level number changes. Forget lets the
  // load run on without waiting for it, and the frames after it give it time to finish and the
  // scheme time to reach its targets.
  void Load(int level) {
    game.Get<MData>().Level = level;
    game.Get<MWorld>().LoadLevel().Forget();
    game.device->Frames(3);
  }
  Engine::Color Wall() { return Mesh("Wall").GetMaterial().GetColor(); }
  Engine::MeshRenderer& Mesh(const std::string& name) {
    for (auto* mesh : game.device->App().FindComponents<Engine::MeshRenderer>())
      if (mesh->Owner().Name() == name) return *mesh;
    throw std::logic_error("no mesh " + name);
  }
  // Gives the path of the current scheme's asset, or "none" as long as no scheme has been chosen.
  std::string Current() {
    auto& scheme = game.Get<MColorSchemes>().CurrentScheme.Value();
    return scheme ? scheme.Path() : "none";
  }
};

TEST_F(ColorSchemes, EveryThreeLevelsTheNextSchemeInTurn) {
  Start("ColorSchemesByLevel");
  EXPECT_EQ(Current(), "none") << "no level is loaded yet";
  // The expected names follow level / 3 modulo 4. Level 5 gives 1 and so B, level 11 gives 3 and
  // so D, and level 12 gives 4, which wraps round to A. The jump from 5 to 9 passes over C, so the
  // choice depends on the level and not on how many were loaded.
  const std::vector<std::pair<int, std::string>> cases{{0, "A"}, {2, "A"},  {3, "B"}, {5, "B"},
                                                       {9, "D"}, {11, "D"}, {12, "A"}};
  for (auto& [level, scheme] : cases) {
    Load(level);
    EXPECT_EQ(Current(), "config/ColorScheme" + scheme) << "level index " << level;
  }
  EXPECT_EQ(Wall(), Hex(0x63C7C0));
  // The floor's identifier differs from the scheme's entry just by its case, so it keeps its
  // white.
  EXPECT_EQ(Mesh("Floor").GetMaterial().GetColor(), Engine::Color(1, 1, 1, 1)) << "\"wall\" is not \"Wall\"";
  int lines = game.CountLogs("Scheme changed: ");
  Load(12);
  EXPECT_EQ(game.CountLogs("Scheme changed: "), lines) << "the same scheme again applies nothing";
  // Scheme A was applied at level 0 and again at level 12 after D. Level 2 and the second load of
  // 12 found it already current and add no line.
  EXPECT_EQ(game.CountLogs("Scheme changed: ColorSchemeA (Zelmora.Tarnwick.Configs.ColorSchemeConfig)"), 2);
  EXPECT_EQ(game.CountProblems(), 0);
}

TEST_F(ColorSchemes, ASchemeSetsLightAndFogAndAUseDefaultFlagRestoresTheScenesOwn) {
  Start("ColorSchemesByLevel");
  Load(6);  // C: its own fog, ending just after its start as it was written the other way round
  auto& settings = Engine::RenderSettings::Current();
  EXPECT_TRUE(settings.fog);
  EXPECT_EQ(settings.fogColor, Hex(0xA69DF0));
  EXPECT_EQ(settings.fogMode, Engine::FogMode::Linear);
  EXPECT_FLOAT_EQ(settings.fogEnd, 5.01f);
  EXPECT_FLOAT_EQ(game.device->App().FindComponent<Engine::Light>()->Intensity(), 1.2f);
  EXPECT_FALSE(settings.hasSkybox) << "C names no sky material";
  EXPECT_FLOAT_EQ(settings.ambientIntensity, 0.5f);
  // Loaded straight after C, which has changed the fog, the sky and the ambient light, so there is
  // something to undo. The values expected here are those that Start gave the scene.
  Load(3);  // B keeps the start-up fog and sky
  EXPECT_FALSE(settings.fog);
  EXPECT_EQ(settings.fogColor, Hex(0x123456));
  EXPECT_TRUE(settings.hasSkybox);
  EXPECT_EQ(settings.skyTop, Hex(0x336699));
  EXPECT_FLOAT_EQ(settings.ambientIntensity, 1);
  EXPECT_EQ(Wall(), Hex(0xF7AE8E));
}

TEST_F(ColorSchemes, ATargetThatComesLaterTakesTheCurrentColours) {
  Start("ColorSchemesByLevel", 9);
  Load(9);
  auto& object = game.device->App().CreateObject("Late");
  // The object stays inactive while it is put together, so the target does not register before it
  // has its identifier and renderer. Activating it is what makes it register, with no further
  // level load.
  object.SetActive(false);
  auto& mesh = object.AddComponent<Engine::MeshRenderer>();
  auto& target = object.AddComponent<Components::CRendererColorScheme>();
  target.SetID("Wall");
  target.SetTargetRenderer(&mesh);
  object.SetActive(true);
  game.device->Frame();
  EXPECT_EQ(mesh.GetMaterial().GetColor(), Hex(0x74AEEB)) << "the first of two entries with one identifier";
}

TEST_F(ColorSchemes, EveryTwoWinsARandomSchemeAtTheNextLoad) {
  Start("ColorSchemesEveryTwoWins");
  Load(0);
  EXPECT_EQ(Current(), "none");
  // A win is just counted here. The choice waits for the next load, which is why each win is
  // followed by a Load before the scheme is looked at.
  game.Get<MGame>().WinConditionReached.Execute();
  Load(1);
  EXPECT_EQ(Current(), "none") << "one win is not enough";
  game.Get<MGame>().WinConditionReached.Execute();
  Load(2);
  auto chosen = Current();
  EXPECT_NE(chosen, "none");
  game.Get<MGame>().WinConditionReached.Execute();
  Load(3);
  EXPECT_EQ(Current(), chosen) << "the count starts again after a choice";
}

TEST_F(ColorSchemes, WithoutItsLightTheManagerLogsAndWithdraws) {
  game.Start();
  // The manager is added bare, without its configuration and its light. Both absences must be
  // reported, so the check may not stop at the first, and afterwards the manager cannot be
  // resolved.
  game.device->App().CreateObject("MColorSchemes").AddComponent<MColorSchemes>();
  game.device->Frames(2);
  EXPECT_EQ(game.CountLogs("ColorSchemesConfig is not stated", Engine::LogType::Error), 1);
  EXPECT_EQ(game.CountLogs("Directional light is not stated", Engine::LogType::Error), 1);
  EXPECT_EQ(Kestrine::Common::ManagersCore::Managers::Resolve<MColorSchemes>(), nullptr);
}

TEST(ColorSchemeAssets, TheShippedSchemesChangeEveryThreeLevelsAndDifferInEverything) {
  Engine::HeadlessDevice device;
  Game::RegisterTypes(device.App());
  RegisterEngineTypes(device.App());
  auto config = Engine::AssetDatabase::Current().LoadConfig<Configs::ColorSchemesConfig>("config/ColorSchemes");
  EXPECT_EQ(config->changeLogic, Configs::ColorSchemeChangeLogic::ChangeWithLevelProgression);
  EXPECT_EQ(config->interval, 3);
  ASSERT_EQ(config->ColorSchemes().size(), 4u);
  const unsigned walls[] = {0x63C7C0, 0xF7AE8E, 0xA69DF0, 0x74AEEB};
  for (int i = 0; i < 4; ++i) {
    auto& scheme = *config->ColorSchemes()[i];
    // The wall colour is expected in the first renderer entry of each scheme and the schemes in
    // the order A to D, so reordering either in the assets fails here.
    EXPECT_EQ(scheme.RendererColorSchemes().at(0).Materials().at(0).GetColor(), Hex(walls[i]));
    // Compares each scheme with those before it, which covers the six pairs of four schemes once.
    for (int j = 0; j < i; ++j) {
      auto& other = *config->ColorSchemes()[j];
      EXPECT_NE(scheme.LightSettings().LightColor, other.LightSettings().LightColor);
      EXPECT_NE(scheme.EnvironmentLightSettings().AmbientIntensity, other.EnvironmentLightSettings().AmbientIntensity);
      EXPECT_NE(scheme.ShadowsSettings().ShadowsColor, other.ShadowsSettings().ShadowsColor);
      // For the fog it is enough that either the switch or the colour differs.
      EXPECT_FALSE(scheme.FogSettings().Fog == other.FogSettings().Fog &&
                   scheme.FogSettings().FogColor == other.FogSettings().FogColor);
    }
  }
}

TEST_F(ColorSchemes, AnIntervalBelowOneIsRefusedWhenTheAssetLoads) {
  EXPECT_THROW(
      Engine::AssetDatabase::Current().LoadConfig<Configs::ColorSchemesConfig>("config/ColorSchemesBadInterval"),
      std::exception);
}

// Schemes "Warm" and "Cool" colour the image "Panel" and the text "Title".
TEST_F(ColorSchemes, ByDefaultEachLevelDrawsASchemeForImagesAndTextsAndDrawingTheCurrentOneAppliesNothing) {
  Start("ColorSchemesEveryLevel");
  auto& panel = Named<Engine::Image>("Panel");
  auto& title = Named<Engine::Text>("Title");
  std::string last = "none";
  int changes = 0, repeats = 0;
  for (int level = 0; level < 16; ++level) {
    Load(level);
    const auto chosen = Current();
    // The conditional picks one of the two counters and the increment applies to that one. The
    // first load counts as a change, because last starts as "none".
    ++(chosen == last ? repeats : changes);
    last = chosen;
    const bool warm = chosen == "config/ColorSchemeWarm";
    EXPECT_EQ(panel.GetColor(), Hex(warm ? 0xE07A5F : 0x3D5A80)) << chosen;
    EXPECT_EQ(title.GetColor(), Hex(warm ? 0x81312F : 0x98C1D9)) << chosen;
  }
  // Both counters must have moved, or the comparison with the log below would prove little. With
  // two schemes drawn evenly, 16 levels without a repeat, or with the same scheme throughout,
  // would each have a chance of 1 in 32768.
  ASSERT_GT(repeats, 0) << "no draw gave the current scheme again";
  ASSERT_GT(changes, 1) << "every draw gave the same scheme";
  // One line for each real change: a draw that gives the current scheme again writes none.
  EXPECT_EQ(game.CountLogs("Scheme changed: "), changes);
  EXPECT_EQ(game.CountProblems(), 0);
}

TEST_F(ColorSchemes, ATextEnabledAfterTheSchemeWasAppliedTakesItsColourAsItRegisters) {
  Start("ColorSchemesEveryLevel");
  Load(0);
  auto& object = game.device->App().CreateObject("Subtitle");
  // Inactive until the identifier and the text are set, so that the target is complete when it
  // registers.
  object.SetActive(false);
  object.AddComponent<Engine::RectTransform>();
  auto& text = object.AddComponent<Engine::Text>();
  auto& target = object.AddComponent<Components::CTextColorScheme>();
  target.SetID("Title");
  target.SetTargetText(&text);
  object.SetActive(true);
  game.device->Frame();
  // The scheme was drawn at random, so the expected colour is looked up from the one that is
  // current. No level is loaded after the text appears, so the colour must come from registering.
  EXPECT_EQ(text.GetColor(), Hex(Current() == "config/ColorSchemeWarm" ? 0x81312F : 0x98C1D9));
}

}  // namespace Tests
