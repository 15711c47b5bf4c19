// Each level won through touches alone, a wrong attempt that leaves it winnable, a restart at every step of a
// solution, and one run from level 1 into the repeat after level 12. The levels are driven through the game's
// managers, with a stand-in tray that gives and takes tokens as the game screen does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "../game/FakeGui.h"
#include "LevelSolutions.h"
#include "ecs/systems/SystemsContainer.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "engine/ui/RectTransform.h"
#include "foundation/RegisterTypes.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/RegisterTypes.h"
#include "game/core/AppParameters.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"
#include "mechanics/RegisterTypes.h"
#include "mechanics/items/CDragDropItem.h"
#include "mechanics/items/CPickedItem.h"

namespace Tests {

using namespace Zelmora::Tarnwick::AppManagers;
using Kestrine::Common::ManagersCore::Managers;
using Zelmora::Tarnwick::Scripts::Components::CDragDropItem;
using Zelmora::Tarnwick::Scripts::Components::CPickedItem;
using Zelmora::Tarnwick::Scripts::Helpers::ItemType;

namespace {

const char* Scene = R"({"name": "LevelPlay", "children": [
  {"name": "Main Camera", "components": [{"type": "Camera", "main": true, "orthographicSize": 10}]},
  {"name": "Managers", "children": [
    {"name": "MConfig", "components": [{"type": "MConfig", "_devConfig": "config/DevConfig",
      "_coreConfig": "config/CoreConfig", "_levelsConfig": "config/LevelsConfig",
      "_upgradesConfig": "config/UpgradesConfig", "_collectionPages": ["config/CollectionPage1"]}]},
    {"name": "MData", "components": [{"type": "MData"}]},
    {"name": "MWorld", "components": [{"type": "MWorld"}]},
    {"name": "MCamera", "components": [{"type": "MCamera", "_mainCamera": "Main Camera"}]},
    {"name": "MRateUs", "components": [{"type": "MRateUs"}]},
    {"name": "MGame", "components": [{"type": "MGame"}]},
    {"name": "MVibrations", "components": [{"type": "MVibrations", "_vibrationsConfig": "config/VibrationsConfig"}]},
    {"name": "MInput", "components": [{"type": "MInput"}]}]},
  {"name": "Tray", "components": [{"type": "RectTransform"}, {"type": "Canvas"},
    {"type": "CanvasScaler", "uiScaleMode": "ScaleWithScreenSize", "referenceResolution": [1080, 1920]},
    {"type": "GraphicRaycaster"}]}
]})";

/// The game's assets beside a scene of the managers and a tray: the asset folders are linked, not copied.
std::filesystem::path AssetsWithScene() {
  const char* real = std::getenv("TARNWICK_ASSETS");
  if (!real) throw std::runtime_error("TARNWICK_ASSETS is not set");
  auto folder = std::filesystem::temp_directory_path() / ("tarnwick-levels-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (auto& entry : std::filesystem::directory_iterator(real))
    std::filesystem::create_symlink(std::filesystem::canonical(entry.path()), folder / entry.path().filename());
  std::ofstream(folder / "LevelPlay.json") << Scene;
  return folder;
}

Engine::ApplicationSettings Settings() {
  Engine::ApplicationSettings settings;
  settings.debugBuild = true;
  settings.assetFolder = AssetsWithScene();
  return settings;
}

}  // namespace

/// The managers, one level at a time, and a tray that holds a token for each picked item.
class LevelGame final : public LevelPlay {
 public:
  LevelGame() : device(Settings()) {
    Engine::Logger::SetRecording(true);
    Engine::Logger::ClearRecorded();
    auto& app = device.App();
    app.Provide<Engine::PreferencesStore>(std::make_shared<Engine::MemoryPreferencesStore>());
    Engine::RegisterTypes(app.Static<Engine::TypeRegistry>());
    Foundation::RegisterTypes(app);
    Game::RegisterTypes(app);
    Mechanics::RegisterTypes(app);
    auto& root = app.CreateObject("Gui");
    contract = Zelmora::Gui::CGUI::Get(&root, std::nullopt);
    contract->GuiManager = &gui;
    Kestrine::Common::Modules::Modules::All().Register(contract);
    Zelmora::Tarnwick::AppCore::AppParameters::SetLoadLevelInMenu(true);
    auto& scene =
        Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("LevelPlay"));
    tray = scene.Find("Tray");
    Skarnel::Core::SystemsContainer::RegisterAutomatically();  // what loading the first scene does in the game
    device.Frames(3);
    Get<MGame>().PickItem.Subscribe([this](const Engine::Ref<CPickedItem>& item) { AddToken(item->GetItemType()); });
    Get<MGame>().DropItem.Subscribe([this](const Engine::Ref<CPickedItem>& item) { RemoveToken(item->GetItemType()); });
    Get<MGame>().WinConditionReached.Subscribe([this] { ++wins; });
    Get<MWorld>().LevelReloading.Subscribe([this] { ClearTray(); });
    Get<MWorld>().LoadLevel().Forget();
    device.Frames(3);
  }
  ~LevelGame() override {
    Engine::Logger::SetRecording(false);
    std::filesystem::remove_all(device.App().Settings().assetFolder);
  }

  template <class M>
  M& Get() {
    auto* found = Managers::Resolve<M>();
    if (!found) throw std::logic_error("manager not registered");
    return *found;
  }

  Engine::HeadlessDevice& Device() override { return device; }
  Engine::SceneObject& Level() override {
    auto level = Get<MWorld>().CurrentLevel.Value();
    if (!level) throw std::logic_error("no level is placed");
    return level->Owner();
  }
  /// The placed level's template number, from its name "Level N".
  int LevelNumber() { return std::stoi(Level().Name().substr(6)); }

  /// Starts the round of the placed level and lets its puzzles join their systems.
  void Launch() {
    wins = 0;
    Get<MGame>().LaunchRound().Forget();
    device.Frames(5);
  }
  /// Back to the lobby, which places the next level (or the same one again after a restart).
  void ToNextLevel(bool restart) {
    Get<MGame>().OpenLobby(restart, !restart).Forget();
    device.Play(1.3);
  }
  void Run(const std::vector<Step>& steps, std::size_t count = SIZE_MAX) {
    for (std::size_t i = 0; i < steps.size() && i < count; ++i) steps[i](*this);
  }
  bool WinsWithin(double seconds) {
    return device.PlayUntil([this] { return wins > 0; }, seconds);
  }

  Engine::HeadlessDevice device;
  FakeGui gui;
  std::shared_ptr<Zelmora::Gui::CGUI> contract;
  Engine::SceneObject* tray = nullptr;
  int wins = 0;

 private:
  void AddToken(ItemType kind) {
    auto& core = Get<MConfig>().Core();
    const Engine::Template* token = kind == ItemType::Button        ? core.buttonUI.Get()
                                    : kind == ItemType::Weight      ? core.weightUI.Get()
                                    : kind == ItemType::Bolt        ? core.boltUI.Get()
                                    : kind == ItemType::Screwdriver ? core.screwdriverUI.Get()
                                                                    : core.screwdriverTwoUI.Get();
    Engine::AssetDatabase::Current().Instantiate(*token, tray);
    LayOut();
  }
  void RemoveToken(ItemType kind) {
    for (auto* token : Tokens())
      if (token->GetItemType() == kind) {
        token->Owner().Destroy();
        break;
      }
    LayOut();
  }
  void ClearTray() {
    for (auto* token : Tokens()) token->Owner().Destroy();
  }
  std::vector<CDragDropItem*> Tokens() {
    std::vector<CDragDropItem*> tokens;
    for (auto* token : tray->GetComponentsInChildren<CDragDropItem>())
      if (!token->Owner().IsDestroyed()) tokens.push_back(token);
    return tokens;
  }
  void LayOut() {
    int slot = 0;
    for (auto* token : Tokens()) {
      auto* rect = token->Owner().GetComponent<Engine::RectTransform>();
      rect->SetAnchorMin({0, 0});
      rect->SetAnchorMax({0, 0});
      rect->SetAnchoredPosition(Slot(slot++));
    }
  }
};

struct LevelSolutionsTest : ::testing::TestWithParam<int> {};

/// Plays levels from the first up to `level`, so the level under test is placed the way the game places it.
void ReachLevel(LevelGame& game, int level) {
  game.Get<MData>().Level = level - 1;
  game.ToNextLevel(true);
  ASSERT_EQ(game.LevelNumber(), level);
}

TEST_P(LevelSolutionsTest, AWrongAttemptDoesNotWinAndTheSolutionThenDoes) {
  LevelGame game;
  ReachLevel(game, GetParam());
  game.Launch();
  auto& solution = SolutionFor(GetParam());
  game.Run(solution.wrong);
  EXPECT_FALSE(game.WinsWithin(3)) << solution.summary;
  game.Run(solution.win);
  EXPECT_TRUE(game.WinsWithin(3)) << solution.summary;
  EXPECT_EQ(game.wins, 1);
}

TEST_P(LevelSolutionsTest, ARestartAtAnyStepLeavesAFreshLevelThatCanBeWon) {
  auto& solution = SolutionFor(GetParam());
  for (std::size_t cut = 1; cut < solution.win.size(); ++cut) {
    LevelGame game;
    ReachLevel(game, GetParam());
    game.Launch();
    game.Run(solution.win, cut);
    game.ToNextLevel(true);
    ASSERT_EQ(game.LevelNumber(), GetParam());
    game.Launch();
    game.Run(solution.win);
    EXPECT_TRUE(game.WinsWithin(3)) << solution.summary << ", restarted after step " << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelSolutionsTest, ::testing::Range(1, 13),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

TEST(LevelRun, PlaysFromTheFirstLevelIntoTheRepeatAfterTheTwelfth) {
  LevelGame game;
  for (int played = 1; played <= 14; ++played) {
    const int level = game.LevelNumber();
    if (played <= 12)
      ASSERT_EQ(level, played);
    else
      ASSERT_TRUE(level >= 3 && level <= 12) << "the repeat runs over indices 2..11";
    game.Launch();
    game.Run(SolutionFor(level).win);
    ASSERT_TRUE(game.WinsWithin(3)) << "level " << level;
    game.device.Play(1.0);
    game.ToNextLevel(false);
  }
}

}  // namespace Tests
