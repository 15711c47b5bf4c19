// The graphics quality: rated once per device and remembered, mapped onto the engine's level and frame rate, and the
// world drawn at half resolution on Low with touches still converted in screen pixels.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/ShaderVariantCollection.h"
#include "game/quality/CQM.h"
#include "game/quality/CShadersWarmUpHelper.h"
#include "game/quality/ImageEffects.h"
#include "game/quality/MShadersWarmUpHelper.h"
#include "game/quality/QualityConfig.h"
#include "game/quality/QualityManager.h"
#include "game/quality/RegisterQualityTypes.h"

using namespace Zelmora::GameGraphics;

namespace Tests {

/// The scene of the test assets: a main camera, the effects camera, and the quality manager with the score limits
/// 1000, 3000 and 6000 and the table Low (half resolution, 30), Medium (30, no effects), High (60).
struct QualityScene {
  GameFixture game;
  explicit QualityScene(std::shared_ptr<Engine::PreferencesStore> store = nullptr, float score = 5000, float dpi = 420)
      : game(std::move(store)) {
    game.device->Rating().score = score;
    Engine::Screen::Set({1080, 1920}, dpi, {});
    game.Place("QualityScene", 2);
  }
  IQualityManager& Manager() {
    auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CQM>();
    return *contract->QualityManager.Value();
  }
  Engine::Camera& Main() { return *Engine::Camera::Main(); }
  Engine::SceneObject& Heavy() {
    auto* manager = game.device->App().FindComponent<QualityManager>();
    return *manager->Owner().Parent()->Find("Heavy");
  }
};

TEST(Quality, TheFirstStartRatesTheDeviceAndStoresTheChoice) {
  struct Case {
    float score;
    Quality expected;
  };
  for (auto [score, expected] : {Case{0, Quality::Low}, Case{1000, Quality::Low}, Case{3000, Quality::Medium},
                                 Case{5000, Quality::High}, Case{7000, Quality::Ultra}}) {
    QualityScene scene(nullptr, score);
    EXPECT_EQ(scene.Manager().Quality(), expected) << score;
    EXPECT_EQ(scene.game.store->GetInt("qualitySettings"), static_cast<int>(expected));
    EXPECT_EQ(Engine::QualitySettings::Current().Level(), static_cast<int>(expected));
    EXPECT_EQ(scene.game.CountLogs("Can't calculate Device Rating"), score == 0 ? 1 : 0);
  }
}

TEST(Quality, AStoredQualityIsKeptAndOneOutsideTheFourReadsAsAbsent) {
  auto store = std::make_shared<Engine::MemoryPreferencesStore>();
  store->SetInt("qualitySettings", 3);
  {
    QualityScene scene(store, 0);
    EXPECT_EQ(scene.Manager().Quality(), Quality::Ultra);
    EXPECT_EQ(scene.game.CountLogs("Device Rating"), 0) << "no rating runs";
    EXPECT_EQ(scene.game.CountLogs("QualityConfig has no settings for \"Ultra\"", Engine::LogType::Error), 1);
  }
  store->SetInt("qualitySettings", 7);
  QualityScene scene(store, 5000);
  EXPECT_EQ(scene.Manager().Quality(), Quality::High);
  EXPECT_EQ(store->GetInt("qualitySettings"), 2);
}

TEST(Quality, LowDrawsTheWorldAtHalfResolutionAndTouchesStillLand) {
  QualityScene scene(nullptr, 500);
  ASSERT_EQ(scene.Manager().Quality(), Quality::Low);
  EXPECT_EQ(Engine::QualitySettings::Current().TargetFrameRate(), 30);
  auto& main = scene.Main();
  ASSERT_TRUE(main.TargetTexture());
  EXPECT_EQ(main.TargetTexture()->Size(), glm::ivec2(540, 960));
  const auto& made = main.TargetTexture()->Descriptor();
  EXPECT_EQ(made.name, "Main Camera RT");
  EXPECT_EQ(made.depthBufferBits, 24);
  EXPECT_EQ(made.format, Engine::RenderTextureFormat::ARGB32);
  EXPECT_EQ(made.antiAliasing, 1);
  EXPECT_FALSE(made.useMipMap);
  EXPECT_EQ(made.filterMode, Engine::FilterMode::Bilinear);
  auto* effects = scene.game.device->App().FindComponent<ImageEffects>();
  auto* effectsCamera = effects->Owner().GetComponent<Engine::Camera>();
  EXPECT_FALSE(effectsCamera->UseOcclusionCulling());
  EXPECT_FALSE(effectsCamera->AllowHdr());
  EXPECT_TRUE(main.UseOcclusionCulling()) << "the main camera keeps its own";
  scene.game.device->Frame();
  auto& passes = scene.game.device->App().Static<Engine::DrawListBuilder>().Last().passes;
  ASSERT_GE(passes.size(), 2u);
  EXPECT_EQ(passes[0].target, main.TargetTexture()->Id());
  EXPECT_EQ(passes[0].targetDescriptor, made) << "the device makes the texture as described";
  EXPECT_EQ(passes[1].target, 0) << "then copied to the screen";
  EXPECT_EQ(passes[1].items.at(0).texture, "rt:" + std::to_string(main.TargetTexture()->Id()));
  // The screen's top right corner is still the world's top right corner.
  auto corner = main.ScreenToWorldPoint({1080, 1920, 0});
  EXPECT_NEAR(corner.x, 10 * 1080.0f / 1920, 1e-3);
  EXPECT_NEAR(corner.y, 10, 1e-3);
}

TEST(Quality, AVeryDenseScreenDrawsTheWorldAtHalfResolutionWhereTheTableSaysNative) {
  for (auto [dpi, size] : {std::pair{640.0f, glm::ivec2(1080, 1920)}, std::pair{700.0f, glm::ivec2(540, 960)}}) {
    QualityScene scene(nullptr, 5000, dpi);
    ASSERT_EQ(scene.Manager().Quality(), Quality::High);
    ASSERT_TRUE(scene.Main().TargetTexture()) << dpi;
    EXPECT_EQ(scene.Main().TargetTexture()->Size(), size) << dpi;
    EXPECT_EQ(scene.Manager().CurrentQualityData()->GeneralDownsample,
              dpi > 640 ? GeneralDownsample::Downsample2x2 : GeneralDownsample::Native);
  }
}

TEST(Quality, ChangingTheQualityStoresItAndSwitchesTheDependentObjects) {
  QualityScene scene(nullptr, 5000);
  EXPECT_TRUE(scene.Heavy().ActiveSelf());
  scene.Manager().SetQuality(Quality::Medium);
  EXPECT_EQ(scene.game.store->GetInt("qualitySettings"), 1);
  EXPECT_EQ(Engine::QualitySettings::Current().Level(), 1);
  EXPECT_FALSE(scene.Heavy().ActiveSelf());
  EXPECT_EQ(Engine::QualitySettings::Current().TargetFrameRate(), 60) << "the frame rate stays as it was applied";
}

TEST(Quality, WithoutEffectsTheMainCameraDrawsToTheScreen) {
  QualityScene scene(nullptr, 2000);
  ASSERT_EQ(scene.Manager().Quality(), Quality::Medium);
  EXPECT_FALSE(scene.Main().TargetTexture());
  auto* effects = scene.game.device->App().FindComponent<ImageEffects>(true);
  ASSERT_TRUE(effects);
  EXPECT_FALSE(effects->Enabled());
}

TEST(Quality, TheShippedTableFollowsTheDesign) {
  Engine::HeadlessDevice device;
  RegisterQualityTypes(device.App().Static<Engine::TypeRegistry>());
  auto config = Engine::AssetDatabase::Current().LoadConfig<QualityConfig>("config/QualityConfig");
  auto& table = config->qualitySettingsDict;
  ASSERT_EQ(table.Count(), 4u);
  EXPECT_EQ(table.Find(Quality::Low)->GeneralDownsample, GeneralDownsample::Downsample2x2);
  EXPECT_EQ(table.Find(Quality::Low)->GeneralTargetFps, TargetFps::Fps30);
  EXPECT_EQ(table.Find(Quality::Medium)->GeneralDownsample, GeneralDownsample::Native);
  EXPECT_EQ(table.Find(Quality::Medium)->GeneralTargetFps, TargetFps::Fps30);
  EXPECT_EQ(table.Find(Quality::High)->GeneralTargetFps, TargetFps::Fps60);
  EXPECT_EQ(table.Find(Quality::Ultra)->GeneralTargetFps, TargetFps::Fps60);
}

TEST(ShaderWarmUp, TheHelperWarmsItsShadersOnceAndASecondEnableIsRefused) {
  GameFixture game;
  RegisterEngineTypes(game.device->App());
  auto& database = Engine::AssetDatabase::Current();
  auto& helper = database.Instantiate(*database.LoadTemplate("ShaderWarmUpScene"));
  auto& compiler = game.device->Shaders();
  EXPECT_EQ(compiler.warmUps, 1);
  EXPECT_EQ(compiler.variants, 3);
  EXPECT_EQ(game.CountLogs("Shaders 2 with variants 3 were warmed. (0 ms)", Engine::LogType::Log), 1);

  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CShadersWarmUpHelper>();
  ASSERT_TRUE(contract);
  contract->WarmUp.Execute();
  EXPECT_EQ(compiler.warmUps, 1) << "built once";

  helper.SetActive(false);
  helper.SetActive(true);
  EXPECT_EQ(compiler.warmUps, 1);
  EXPECT_EQ(game.CountLogs("Current type Zelmora.GameGraphics.CShadersWarmUpHelper of contract is exists in container"),
            1);
  EXPECT_EQ(Kestrine::Common::Modules::Modules::All().Resolve<CShadersWarmUpHelper>(), contract);
  EXPECT_EQ(game.CountLogs("were warmed"), 1);
}

TEST(ShaderWarmUp, TheCommandWarmsWhatIsNotBuiltWhileTheHelperIsEnabled) {
  GameFixture game;
  auto& helper = game.device->App().CreateObject("Shaders").AddComponent<MShadersWarmUpHelper>();
  auto& compiler = game.device->Shaders();
  auto contract = Kestrine::Common::Modules::Modules::All().Resolve<CShadersWarmUpHelper>();
  ASSERT_TRUE(contract);
  contract->WarmUp.Execute();
  EXPECT_EQ(compiler.warmUps, 0) << "no collection, nothing to build and nothing logged";
  EXPECT_EQ(game.CountLogs("were warmed"), 0);

  const auto collection = [](int variants) {
    auto shaders = std::make_shared<Engine::ShaderVariantCollection>();
    shaders->shaders.push_back({"Quad", std::vector<std::string>(variants, "Opaque")});
    return Engine::AssetReference<Engine::ShaderVariantCollection>("", shaders);
  };
  helper.Shaders = collection(1);
  helper.SetEnabled(false);
  contract->WarmUp.Execute();
  EXPECT_EQ(compiler.warmUps, 0) << "a disabled helper has dropped the command";

  helper.SetEnabled(true);
  EXPECT_EQ(compiler.warmUps, 1) << "enabling warms up";
  helper.Shaders = collection(2);
  contract->WarmUp.Execute();
  contract->WarmUp.Execute();
  EXPECT_EQ(compiler.warmUps, 2);
  EXPECT_EQ(compiler.variants, 3);
  EXPECT_TRUE(helper.Shaders->IsWarmedUp());
  EXPECT_EQ(game.CountLogs("Shaders 1 with variants 2 were warmed."), 1);
}

}  // namespace Tests
