#pragma once
// A headless game with the engine's and the widgets' types and an asset folder of its own, for templates that the
// tests write as a designer would.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/RegisterEngineTypes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "gui/RegisterTypes.h"
#include "gui/widgets/RegisterWidgetTypes.h"
#include "platform/headless/HeadlessDevice.h"

struct WidgetFixture {
  std::filesystem::path folder;
  std::unique_ptr<Engine::HeadlessDevice> device;

  WidgetFixture() {
    static int counter = 0;
    folder = std::filesystem::temp_directory_path() /
             ("tarnwick-widgets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "art");
    Engine::ApplicationSettings settings;
    settings.assetFolder = folder;
    device = std::make_unique<Engine::HeadlessDevice>(settings);
    auto& registry = device->App().Static<Engine::TypeRegistry>();
    Engine::RegisterTypes(registry);
    Zelmora::Gui::RegisterTypes(registry);
  }
  ~WidgetFixture() {
    device.reset();
    std::filesystem::remove_all(folder);
  }
  void Write(const std::string& path, const std::string& text) {
    auto file = folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  Engine::SceneObject& Spawn(const std::string& path) {
    auto& assets = Engine::AssetDatabase::Current();
    return assets.Instantiate(*assets.LoadTemplate(path));
  }
};
