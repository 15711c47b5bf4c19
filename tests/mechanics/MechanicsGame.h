#pragma once
// The game's managers with one level at a time, driven by touches on the headless device, without the screens: a
// stand-in tray gives a token for each picked item and gives one up for each dropped item, as the game screen does.
// Extra templates (a broken level, a UI blocker) are written beside the game's assets. It plays the levels' solutions
// too, as their LevelPlay.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/LogRecording.h"
#include "../game/FakeGui.h"
#include "../play/LevelPlay.h"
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

using Templates = std::map<std::string, std::string>;

namespace MechanicsGameDetail {

inline const char* Scene = R"({"name": "MechanicsPlay", "children": [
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

/// A transparent UI square that takes pointer raycasts, placed by its anchored position in screen pixels.
inline const char* Blocker = R"({"name": "Blocker", "components": [
  {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "sizeDelta": [120, 120]},
  {"type": "Image", "color": "#FFFFFF00", "raycastTarget": true}]})";

/// The game's assets, linked, beside the scene and the extra templates.
inline std::filesystem::path AssetsWith(const Templates& extra) {
  const auto real = Engine::HeadlessDevice::GameAssets();
  static int made = 0;
  auto folder = std::filesystem::temp_directory_path() /
                ("tarnwick-mechanics-" + std::to_string(::getpid()) + "-" + std::to_string(made++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  for (auto& entry : std::filesystem::directory_iterator(real))
    std::filesystem::create_symlink(std::filesystem::canonical(entry.path()), folder / entry.path().filename());
  std::ofstream(folder / "MechanicsPlay.json") << Scene;
  std::ofstream(folder / "Blocker.json") << Blocker;
  for (auto& [name, text] : extra) std::ofstream(folder / (name + ".json")) << text;
  return folder;
}

inline Engine::ApplicationSettings Settings(const Templates& extra, std::uint64_t seed) {
  Engine::ApplicationSettings settings;
  settings.debugBuild = true;
  settings.seed = seed;
  settings.assetFolder = AssetsWith(extra);
  return settings;
}

}  // namespace MechanicsGameDetail

/// Its log is recorded from the start: Errors() holds what failed since then, or since the last ClearRecorded().
class MechanicsGame final : public LevelPlay, public LogRecording {
 public:
  using ItemType = Zelmora::Tarnwick::Scripts::Helpers::ItemType;
  using CDragDropItem = Zelmora::Tarnwick::Scripts::Components::CDragDropItem;
  using CPickedItem = Zelmora::Tarnwick::Scripts::Components::CPickedItem;

  explicit MechanicsGame(const Templates& extra = {}, std::uint64_t seed = 1)
      : device(MechanicsGameDetail::Settings(extra, seed)) {
    using namespace Zelmora::Tarnwick::AppManagers;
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
        Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("MechanicsPlay"));
    tray = scene.Find("Tray");
    Skarnel::Core::SystemsContainer::RegisterAutomatically();  // what loading the first scene does in the game
    device.Frames(3);
    auto& game = Get<MGame>();
    game.PickItem.Subscribe([this](const Engine::Ref<CPickedItem>& item) {
      ++picks;
      AddToken(item->GetItemType());
    });
    game.DropItem.Subscribe([this](const Engine::Ref<CPickedItem>& item) {
      ++drops;
      RemoveToken(item->GetItemType());
    });
    game.ElevatorOpenDoor.Subscribe([this] { ++opens; });
    game.WinConditionReached.Subscribe([this] { ++wins; });
    Get<MWorld>().LevelReloading.Subscribe([this] { ClearTray(); });
    Get<MWorld>().LoadLevel().Forget();
    device.Frames(3);
  }
  ~MechanicsGame() override { std::filesystem::remove_all(device.App().Settings().assetFolder); }

  template <class M>
  M& Get() {
    auto* found = Kestrine::Common::ManagersCore::Managers::Resolve<M>();
    if (!found) throw std::logic_error("manager not registered");
    return *found;
  }

  Engine::HeadlessDevice& Device() override { return device; }
  Engine::SceneObject& Level() override {
    auto level = Get<Zelmora::Tarnwick::AppManagers::MWorld>().CurrentLevel.Value();
    if (!level) throw std::logic_error("no level is placed");
    return level->Owner();
  }
  template <class C>
  C& Component(const std::string& path) {
    auto* found = Object(path).GetComponent<C>();
    if (!found) throw std::logic_error("\"" + path + "\" lacks the component");
    return *found;
  }
  /// The placed level's template number, from its name "Level N".
  int LevelNumber() { return std::stoi(Level().Name().substr(6)); }

  /// Places level template `level` the way the game does: from the lobby after the level before it.
  void Reach(int level) {
    Get<Zelmora::Tarnwick::AppManagers::MData>().Level = level - 1;
    ToNextLevel(true);
    if (LevelNumber() != level) throw std::logic_error("level " + std::to_string(level) + " was not placed");
  }
  void Launch() {
    wins = opens = 0;
    Get<Zelmora::Tarnwick::AppManagers::MGame>().LaunchRound().Forget();
    device.Frames(5);
  }
  /// Back to the lobby, which places the next level, or the same one again after a restart.
  void ToNextLevel(bool restart) {
    Get<Zelmora::Tarnwick::AppManagers::MGame>().OpenLobby(restart, !restart).Forget();
    device.Play(1.3);
  }

  /// Places the level again at once, in the middle of its round, as a load does behind the lobby's overlay; the
  /// counts start again.
  void ReplaceLevel() {
    Get<Zelmora::Tarnwick::AppManagers::MWorld>().LoadLevel().Forget();
    device.Frames(3);
    wins = opens = 0;
  }

  /// A finger from `from` to `to` in `frames` moves, one a frame, then lifted there.
  void Drag(Engine::Vector2 from, Engine::Vector2 to, int frames = 20) { device.Drag(from, to, frames); }

  void AddToken(ItemType kind) {
    auto& core = Get<Zelmora::Tarnwick::AppManagers::MConfig>().Core();
    const Engine::Template* token = kind == ItemType::Button        ? core.buttonUI.Get()
                                    : kind == ItemType::Weight      ? core.weightUI.Get()
                                    : kind == ItemType::Bolt        ? core.boltUI.Get()
                                    : kind == ItemType::Screwdriver ? core.screwdriverUI.Get()
                                                                    : core.screwdriverTwoUI.Get();
    Engine::AssetDatabase::Current().Instantiate(*token, tray);
    LayOut();
  }
  std::vector<CDragDropItem*> Tokens() {
    std::vector<CDragDropItem*> tokens;
    for (auto* token : tray->GetComponentsInChildren<CDragDropItem>())
      if (!token->Owner().IsDestroyed()) tokens.push_back(token);
    return tokens;
  }
  /// A UI square over the screen pixel `at`, in the tray's canvas.
  Engine::SceneObject& BlockAt(Engine::Vector2 at) {
    auto& blocker =
        Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("Blocker"), tray);
    blocker.GetComponent<Engine::RectTransform>()->SetAnchoredPosition(at);
    return blocker;
  }

  Engine::HeadlessDevice device;
  FakeGui gui;
  std::shared_ptr<Zelmora::Gui::CGUI> contract;
  Engine::SceneObject* tray = nullptr;
  int wins = 0, opens = 0, picks = 0, drops = 0;

 private:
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

}  // namespace Tests
