// The real game started over damaged files: a saved preferences file, a level template or a screen template, each
// damaged by a seeded mutation. A damaged save still opens the lobby. A damaged asset loads, or its error names the
// file and the place in it: a broken level gives way to the next one, a broken screen ends the start-up at its step.
// Each start is bounded by game time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "../EditedAssets.h"
#include "../Player.h"
#include "../SeededRun.h"
#include "Mutations.h"
#include "engine/services/FilePreferencesStore.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"

namespace Play::Damage {
namespace {

namespace fs = std::filesystem;
using namespace Zelmora::Tarnwick::Gui;

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

/// Every error, warning and exception of the last start, for a failure message.
std::string Log(Player& player) {
  std::string log;
  for (auto& problem : player.Problems()) log += "\n  " + problem.substr(0, 400);
  return log;
}

// Coarse frames, as Player::Wait plays them: each case is a whole start of the game.
constexpr double Frame = 0.05;

bool Logged(Player& player, const std::string& part) {
  for (auto& problem : player.Problems())
    if (problem.find(part) != std::string::npos) return true;
  return false;
}

/// A save of a game that has been played for a while: won levels, a bought skin, sound off.
std::string PlayedSave(const fs::path& folder) {
  {
    Player player;
    auto store = std::make_shared<Engine::FilePreferencesStore>(folder);
    player.store = store;
    player.Start();
    for (int level = 0; level < 3; ++level) {
      player.Press("Play").WaitFor<GameScreen>();
      player.Game().WinConditionReached.Execute();
      player.WaitFor<WinScreen>().Press("Continue").WaitFor<LobbyScreen>();
    }
    player.Press("Collection").Wait(0.6).Press("Buy").Wait(6).BackKey();
    player.Press("Button").Press("Sound").Press("Button");
    store->Flush();
  }
  auto text = Read(folder / "preferences.json");
  fs::remove_all(folder);
  return text;
}

/// The game opens the lobby over the damaged save and starts a round.
void StartOverASave(const fs::path& folder, const std::string& save, std::mt19937_64& random) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  auto damaged = Mutate(save, random);
  SCOPED_TRACE("preferences.json: " + damaged.what);
  Write(folder / "preferences.json", damaged.text);
  switch (std::uniform_int_distribution<int>(0, 3)(random)) {
    case 0:
      Write(folder / "preferences.json.bak", save);
      break;
    case 1:
      Write(folder / "preferences.json.bak", Mutate(save, random).text);
      break;
    default:
      break;
  }
  Player player;
  player.store = std::make_shared<Engine::FilePreferencesStore>(folder);
  ASSERT_TRUE(player.Launch(20, Frame)) << "the lobby never opened" << Log(player);
  player.Wait(0.6).Press("Play");
  EXPECT_TRUE(player.device->PlayUntil([&] { return player.ScreenIs("GameScreen"); }, 5, Frame))
      << "no round began" << Log(player);
}

/// The game over assets with one damaged file: it reaches the lobby, or it logs an error that names the file and the
/// place in it. `level` is the level template's number when the file is one, so that the save asks for it.
void StartOverAnAsset(Player& player, const fs::path& assets, const std::string& file, int level,
                      std::mt19937_64& random) {
  const auto path = assets / (file + ".json");
  const auto original = Read(path);
  auto damaged = Mutate(original, random);
  SCOPED_TRACE(file + ".json: " + damaged.what);
  Write(path, damaged.text);
  player.store = std::make_shared<Engine::MemoryPreferencesStore>();
  if (level > 0) player.store->SetInt("Level", level - 1);
  // A damaged screen can still be a sound one that does something else: an empty reference names the template's root,
  // so a level toggle may switch the whole lobby off. The start-up has reached the lobby once the lobby is the open
  // screen and the loading screen is gone, whether or not the lobby shows.
  const bool opened = player.Launch(20, Frame) || (player.OpenScreen() == "LobbyScreen" && !player.Find("Loader"));
  const auto named = "assets/" + file + ".json: ";
  if (!opened) {
    // The start-up ends at the step that failed: the loading screen stays up, or, for a panel shown after it, the
    // lobby stays closed. Either way the game goes on running.
    EXPECT_TRUE(Logged(player, named)) << "the lobby never opened, and no error names " << named << Log(player);
    player.Wait(1);
  } else if (level > 0) {
    const bool replaced = Logged(player, "Level " + std::to_string(level) + " could not be loaded");
    EXPECT_TRUE(!replaced || Logged(player, named)) << "the error does not name " << named << Log(player);
    player.Wait(0.6).Press("Play");
    EXPECT_TRUE(player.device->PlayUntil([&] { return player.ScreenIs("GameScreen"); }, 5, Frame))
        << "no round began" << Log(player);
  }
  Write(path, original);
}

TEST(Damage, ABrokenScreenTemplateIsNamedAndTheLoadingScreenStaysUp) {
  EditedAssets assets("tarnwick-broken-screen");
  Write(assets.Folder() / "gui/RateUsScreen.json", "{\"children\": [");
  Player player;
  player.assetFolder = assets.Folder();
  EXPECT_FALSE(player.Launch(5, Frame));
  EXPECT_TRUE(Logged(player, "assets/gui/RateUsScreen.json: line 1, column 15: bad JSON")) << Log(player);
  EXPECT_TRUE(player.Find("Loader"));
}

/// The first component of the document whose type ends with `type`, wherever it sits.
nlohmann::ordered_json* ComponentOf(nlohmann::ordered_json& node, const std::string& type) {
  if (node.contains("components"))
    for (auto& component : node["components"])
      if (component.value("type", "").ends_with(type)) return &component;
  if (node.contains("children"))
    for (auto& child : node["children"])
      if (auto* found = ComponentOf(child, type)) return found;
  return nullptr;
}

// A screen template that names a template its copies cannot be made from (no template, or one whose root lacks the
// component the screen fills in) is an error that names the field and the file; the game goes on without that part.
struct TemplateCase {
  const char* name;
  const char* file;
  std::function<void(nlohmann::ordered_json&)> change;
  std::vector<std::string> named;  // each is part of one logged error
  const char* opener;              // the button that makes the screen build from the template, if the start-up does not
};

class BrokenTemplateFields : public testing::TestWithParam<TemplateCase> {};

TEST_P(BrokenTemplateFields, AreNamedAndTheLobbyStillPlays) {
  const auto& broken = GetParam();
  EditedAssets assets(std::string("tarnwick-template-field-") + broken.name);
  assets.Edit(broken.file, broken.change);
  Player player;
  player.assetFolder = assets.Folder();
  ASSERT_TRUE(player.Launch(20, Frame)) << Log(player);
  player.Wait(0.6);
  if (*broken.opener) player.Press(broken.opener).Wait(0.6);
  for (auto& part : broken.named) EXPECT_TRUE(Logged(player, part)) << "no error names " << part << Log(player);
  if (*broken.opener) player.Press(broken.opener);
  player.Wait(0.6).Press("Collection").Wait(0.6).BackKey().Wait(0.6).Press("Play");
  EXPECT_TRUE(player.device->PlayUntil([&] { return player.ScreenIs("GameScreen"); }, 5, Frame))
      << "no round began" << Log(player);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BrokenTemplateFields,
    testing::Values(
        TemplateCase{"ACollectionItemWithoutItsView",
                     "gui/CollectionItem.json",
                     [](auto& item) {
                       auto& components = item["components"];
                       for (std::size_t i = 0; i < components.size(); ++i)
                         if (components[i].value("type", "").ends_with("UICollectionItem")) components.erase(i);
                     },
                     {"assets/gui/CollectionItem.json: the root object has no UICollectionItem",
                      "CollectionScreen.itemTemplate"},
                     ""},
        TemplateCase{
            "ACollectionItemThatIsAnotherScreen",
            "gui/CollectionScreen.json",
            [](auto& screen) { (*ComponentOf(screen, "CollectionScreen"))["itemTemplate"] = "gui/FailScreen"; },
            {"assets/gui/FailScreen.json: the root object has no UICollectionItem, which "
             "CollectionScreen.itemTemplate needs"},
            ""},
        TemplateCase{"NoCollectionPage",
                     "gui/CollectionScreen.json",
                     [](auto& screen) { (*ComponentOf(screen, "CollectionScreen"))["pageTemplate"] = nullptr; },
                     {"CollectionScreen.pageTemplate names no template"},
                     ""},
        TemplateCase{"NoCheatEntry",
                     "gui/CheatMenu.json",
                     [](auto& menu) { (*ComponentOf(menu, "CheatMenu"))["_itemTemplate"] = nullptr; },
                     {"CheatMenu._itemTemplate names no template"},
                     "CheatButton"},
        TemplateCase{"NoCheatMenu",
                     "gui/CheatsScreen.json",
                     [](auto& panel) { (*ComponentOf(panel, "CheatsScreen"))["_cheatMenuTemplate"] = nullptr; },
                     {"CheatsScreen._cheatMenuTemplate names no template"},
                     "CheatButton"},
        TemplateCase{
            "ACheatMenuThatIsAnotherScreen",
            "gui/CheatsScreen.json",
            [](auto& panel) { (*ComponentOf(panel, "CheatsScreen"))["_cheatMenuTemplate"] = "gui/FailScreen"; },
            {"assets/gui/FailScreen.json: the root object has no CheatMenu, which "
             "CheatsScreen._cheatMenuTemplate needs"},
            "CheatButton"}),
    [](const auto& info) { return std::string(info.param.name); });

// A tray token template whose root is no token would give a copy in the tray that no placement ever takes away.
TEST(Damage, ATrayTokenTemplateThatIsNoTokenIsNamedAndPutsNothingInTheTray) {
  EditedAssets assets("tarnwick-tray-token");
  assets.Edit("config/CoreConfig.json", [](auto& core) { core["boltUI"] = "gui/FailScreen"; });
  Player player;
  player.assetFolder = assets.Folder();
  player.store->SetInt("Level", 11);
  player.Start().Press("Play").WaitFor<GameScreen>();
  auto* bolt = player.Find("Bolt");
  ASSERT_NE(bolt, nullptr);
  player.Game().PickItem.Execute(bolt->GetComponent<Zelmora::Tarnwick::Scripts::Components::CPickedItem>());
  player.device->Frame();
  EXPECT_TRUE(Logged(player,
                     "assets/gui/FailScreen.json: the root object has no CDragDropItem, which "
                     "CoreConfig.boltUI needs"))
      << Log(player);
  EXPECT_EQ(player.Find("Tray")->Find("Items")->ChildCount(), 0) << "no copy that nothing can remove";
}

TEST(Damage, ASaveAtTheLimitsOfItsNumbersOpensTheLobby) {
  Player player;
  player.store->SetInt("Level", std::numeric_limits<std::int64_t>::max());
  player.store->SetInt("Money", std::numeric_limits<std::int64_t>::max());
  player.Start();
  EXPECT_EQ(player.TextOf("Level"), "LEVEL 2147483647");
}

TEST(Damage, MutatedSavesLevelsAndScreensNeitherCrashNorHang) {
  const auto seed = RunSeed("Damage.Mutated");
  SCOPED_TRACE(SeedNote(seed));
  const int cases = static_cast<int>(RunSize(60, 10000));
  std::mt19937_64 random(seed);
  EditedAssets copy("tarnwick-mutations");
  const auto root = copy.Root(), assets = copy.Folder();
  std::vector<std::string> screens;
  for (auto& entry : fs::directory_iterator(assets / "gui")) screens.push_back("gui/" + entry.path().stem().string());
  std::sort(screens.begin(), screens.end());
  const auto save = PlayedSave(root / "played");

  const auto* result = testing::UnitTest::GetInstance()->current_test_info()->result();
  int counts[3] = {}, failed = 0;
  for (int run = 0; run < cases && failed < 20; ++run) {  // twenty failing cases tell enough
    SCOPED_TRACE("case " + std::to_string(run));
    const int before = result->total_part_count();
    const int kind = std::uniform_int_distribution<int>(0, 2)(random);
    ++counts[kind];
    if (kind == 0) {
      StartOverASave(root / "save", save, random);
    } else {
      Player player;
      player.assetFolder = assets;
      if (kind == 1) {
        const int level = std::uniform_int_distribution<int>(1, 12)(random);
        StartOverAnAsset(player, assets, "Levels/" + std::to_string(level), level, random);
      } else {
        const auto& screen = screens[std::uniform_int_distribution<std::size_t>(0, screens.size() - 1)(random)];
        StartOverAnAsset(player, assets, screen, 0, random);
      }
    }
    failed += result->total_part_count() > before;
  }
  std::cout << cases << " cases: " << counts[0] << " saves, " << counts[1] << " levels, " << counts[2] << " screens\n";
}

}  // namespace
}  // namespace Play::Damage
