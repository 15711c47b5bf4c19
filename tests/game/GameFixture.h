#pragma once
// The game's managers from tests/game/assets/Managers.json on the headless device, with a GUI that opens nothing
// and an in-memory preferences store that outlives the device, so a second start reads what the first stored.
#include <filesystem>
#include <memory>
#include <optional>

#include "FakeGui.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/services/MemoryPreferencesStore.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/RegisterTypes.h"
#include "platform/headless/HeadlessDevice.h"

namespace Tests {

inline Engine::ApplicationSettings TestSettings() {
  Engine::ApplicationSettings settings;
  settings.debugBuild = true;
  settings.assetFolder = std::filesystem::path(TARNWICK_TEST_SOURCES) / "game/assets";
  return settings;
}

/// The engine's own components, for templates that hold cameras, texts, sounds and meshes; registered once.
inline void RegisterEngineTypes(Engine::Application& app) {
  auto& registry = app.Static<Engine::TypeRegistry>();
  if (!registry.Find<Engine::Camera>()) Engine::RegisterTypes(registry);
}

class GameFixture {
 public:
  explicit GameFixture(std::shared_ptr<Engine::PreferencesStore> store = nullptr,
                       Engine::ApplicationSettings settings = TestSettings())
      : store(store ? store : std::make_shared<Engine::MemoryPreferencesStore>()) {
    Engine::Logger::SetRecording(true);
    Engine::Logger::ClearRecorded();
    device.emplace(settings);
    auto& app = device->App();
    app.Provide<Engine::PreferencesStore>(this->store);
    Game::RegisterTypes(app);
    auto& root = app.CreateObject("Gui");
    contract = Zelmora::Gui::CGUI::Get(&root, std::nullopt);
    contract->GuiManager = &gui;
    Kestrine::Common::Modules::Modules::All().Register(contract);
  }
  ~GameFixture() {
    device.reset();
    Engine::Logger::SetRecording(false);
  }
  /// Places the managers; they register during the following frames.
  void Start() {
    Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate("Managers"));
    device->Frames(3);
  }
  /// Places a template of the test assets, which may hold the engine's own components, and lets what it holds start
  /// during `frames` frames.
  void Place(const std::string& name, int frames) {
    RegisterEngineTypes(device->App());
    Engine::AssetDatabase::Current().Instantiate(*Engine::AssetDatabase::Current().LoadTemplate(name));
    device->Frames(frames);
  }
  template <class M>
  M& Get() {
    auto* found = Kestrine::Common::ManagersCore::Managers::Resolve<M>();
    if (!found) throw std::logic_error("manager not registered");
    return *found;
  }
  int CountLogs(const std::string& text, std::optional<Engine::LogType> type = std::nullopt) const {
    int count = 0;
    for (auto& message : Engine::Logger::Recorded())
      count += message.text.find(text) != std::string::npos && (!type || message.type == *type);
    return count;
  }
  int CountProblems() const {
    int count = 0;
    for (auto& message : Engine::Logger::Recorded())
      count += message.type == Engine::LogType::Error || message.type == Engine::LogType::Warning;
    return count;
  }

  std::shared_ptr<Engine::PreferencesStore> store;
  std::optional<Engine::HeadlessDevice> device;
  FakeGui gui;
  std::shared_ptr<Zelmora::Gui::CGUI> contract;
};

}  // namespace Tests
