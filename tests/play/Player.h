#pragma once
// The real game on the headless device, played through touches: the loader scene, the game scene and its screens
// from the game's own assets, with a preferences store that outlives the device so that a new start reads what the
// last one stored.
//
//   Player player;
//   player.Start().Press("Play").Tap("CallButton").WaitFor<WinScreen>().Press("Continue").Restart();
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "engine/services/SystemInfo.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/core/AppCore.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiControllerBase.h"
#include "gui/manager/CGUI.h"
#include "gui/manager/IGuiManager.h"
#include "platform/headless/HeadlessDevice.h"
#include "screens/GameTypes.h"

namespace Play {

class Player {
 public:
  explicit Player(std::string language = "English")
      : store(std::make_shared<Engine::MemoryPreferencesStore>()), _language(std::move(language)) {
    Engine::Logger::SetRecording(true);
    Engine::Logger::SetEnabled(true);
  }
  ~Player() {
    device.reset();
    Engine::Logger::SetRecording(false);
  }

  /// A device with the game's assets; the loader scene starts and runs until the first lobby has opened.
  Player& Start() {
    const bool opened = Launch();
    EXPECT_TRUE(opened) << "the lobby never opened";
    if (!opened)
      for (auto& message : Engine::Logger::Recorded()) ADD_FAILURE() << message.text.substr(0, 300);
    Settle();
    return *this;
  }
  /// The same start, expecting nothing: whether the first lobby opened within `timeout` seconds of game time, played
  /// in frames of `frameTime`.
  bool Launch(double timeout = 20, double frameTime = Engine::HeadlessDevice::FrameTime) {
    device.reset();
    Engine::Logger::ClearRecorded();
    Engine::ApplicationSettings settings;
    settings.debugBuild = true;
    settings.assetFolder = assetFolder;
    device.emplace(settings);
    if (phone) Engine::Screen::Set(phone->size, Engine::Screen::Dpi(), phone->safeArea);
    auto& app = device->App();
    app.Provide<Engine::PreferencesStore>(store);
    Engine::SystemInfo::Current().language = _language;
    Screens::StartGame(app);
    return device->PlayUntil([&] { return ScreenIs("LobbyScreen") && !Find("Loader"); }, timeout, frameTime);
  }
  /// A new start over the same stored data.
  Player& Restart() { return Start(); }

  /// Taps the middle of the visible button of that name.
  Player& Press(const std::string& name) {
    auto* object = FindButton(name);
    EXPECT_NE(object, nullptr) << "no button " << name << " on the screen";
    if (object) device->Tap(ScreenCentre(*object));
    Settle();
    return *this;
  }
  /// Taps a world object of that name where the camera shows it.
  Player& Tap(const std::string& name) {
    auto* object = Find(name);
    EXPECT_NE(object, nullptr) << "no " << name << " in the level";
    if (object) {
      auto at = Engine::Camera::Main()->WorldToScreenPoint(object->GetTransform().Position());
      device->Tap({at.x, at.y});
    }
    return *this;
  }
  Player& BackKey();
  /// Plays until the screen of that class is the open screen and its opening has ended.
  template <class T>
  Player& WaitFor(double timeout = 10) {
    const auto name = Zelmora::Gui::GuiType::Of<T>().ShortName();
    EXPECT_TRUE(device->PlayUntil([&] { return ScreenIs(name); }, timeout)) << name << " never opened";
    Settle();
    return *this;
  }
  /// Idle time, in coarse frames.
  Player& Wait(double seconds) {
    device->Play(seconds, 0.05);
    return *this;
  }

  // --- What the player sees ---

  Zelmora::Gui::IGuiManager* Gui() const {
    auto contract = Kestrine::Common::Modules::Modules::All().Resolve<Zelmora::Gui::CGUI>();
    return contract ? contract->GuiManager.Value() : nullptr;
  }
  Zelmora::Gui::GuiControllerBase* Top() const { return Gui() ? Gui()->GetStackLast() : nullptr; }
  /// The open Screen-mode controller's short class name, or "".
  std::string OpenScreen() const {
    auto* screen = Gui() ? Gui()->GetStackLast(Zelmora::Gui::DisplayMode::Screen) : nullptr;
    return screen ? Zelmora::Gui::GuiType::OfInstance(*screen).ShortName() : "";
  }
  bool ScreenIs(const std::string& name) const {
    auto* screen = Gui() ? Gui()->GetStackLast(Zelmora::Gui::DisplayMode::Screen) : nullptr;
    return screen && OpenScreen() == name && screen->Owner().ActiveInHierarchy();
  }
  bool IsOpen(const std::string& shortName) const {
    if (!Gui()) return false;
    for (auto* controller : Gui()->GetStack())
      if (Zelmora::Gui::GuiType::OfInstance(*controller).ShortName() == shortName) return true;
    return false;
  }
  /// The first active object of that name in any loaded scene.
  Engine::SceneObject* Find(const std::string& name) const;
  /// The text of the first visible label on the object of that name or below it.
  std::string TextOf(const std::string& name) const {
    auto* object = Find(name);
    auto* text = object ? object->GetComponentInChildren<Engine::Text>() : nullptr;
    return text ? text->GetText() : "";
  }
  bool Visible(const std::string& name) const { return Find(name) != nullptr; }
  /// Every control that takes a press, on any screen or level, in the order of the scenes.
  std::vector<Engine::SceneObject*> Buttons() const;
  /// The screen pixel of the middle of a UI object.
  Engine::Vector2 ScreenCentre(const Engine::SceneObject& object) const;
  /// The screen pixels a UI object covers, from the bottom left.
  Engine::Rect ScreenRect(const Engine::SceneObject& object) const;

  template <class M>
  M& Get() const {
    auto* found = Kestrine::Common::ManagersCore::Managers::Resolve<M>();
    if (!found) throw std::logic_error("manager not registered");
    return *found;
  }
  Zelmora::Tarnwick::AppManagers::MData& Data() const { return Get<Zelmora::Tarnwick::AppManagers::MData>(); }
  Zelmora::Tarnwick::AppManagers::MGame& Game() const { return Get<Zelmora::Tarnwick::AppManagers::MGame>(); }

  /// Warnings and errors logged since the last start.
  std::vector<std::string> Problems() const {
    std::vector<std::string> found;
    for (auto& message : Engine::Logger::Recorded())
      if (message.type == Engine::LogType::Error || message.type == Engine::LogType::Warning ||
          message.type == Engine::LogType::Exception)
        found.push_back(message.text);
    return found;
  }

  std::shared_ptr<Engine::MemoryPreferencesStore> store;
  std::optional<Engine::HeadlessDevice> device;
  /// Where the next start reads the game's assets; empty for the game's own.
  std::filesystem::path assetFolder;
  /// The phone screen of the next start, set before the game's first frame; the device's own when empty.
  struct Phone {
    glm::ivec2 size;
    Engine::Rect safeArea;
  };
  std::optional<Phone> phone;

 private:
  /// Lets fades, open animations and set-ups finish.
  void Settle() { device->Play(0.6); }
  Engine::SceneObject* FindButton(const std::string& name) const;

  std::string _language;
};

}  // namespace Play
