/*
 * Test fixtures build on this to write files by relative path and load them through a device whose
 * settings point at the same folder. The constructor empties and creates the folder before it
 * makes the device, and the destructor ends the device before it deletes the files.
 */
#pragma once
// A headless device whose asset folder is a fresh folder of files that a test writes, removed with the device.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "platform/headless/HeadlessDevice.h"

namespace Tests {

struct AssetFolder {
  std::filesystem::path folder;
  std::unique_ptr<Engine::HeadlessDevice> device;

  explicit AssetFolder(Engine::ApplicationSettings settings = {}) {
    static int counter = 0;
    // The process id separates test programs running side by side, and the counter separates
    // fixtures within one.
    folder = std::filesystem::temp_directory_path() /
             ("tarnwick-assets-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "art");
    settings.assetFolder = folder;
    device = std::make_unique<Engine::HeadlessDevice>(settings);
  }
  ~AssetFolder() {
    device.reset();
    std::filesystem::remove_all(folder);
  }
  AssetFolder(const AssetFolder&) = delete;
  AssetFolder& operator=(const AssetFolder&) = delete;

  void Write(const std::string& path, const std::string& text) {
    auto file = folder / path;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }
  Engine::Application& App() { return device->App(); }
};

}  // namespace Tests
