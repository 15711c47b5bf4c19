#pragma once
// A copy of the game's assets in a folder of a test's own, where the test may change files before the game starts
// over them.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "platform/headless/HeadlessDevice.h"

namespace Play {

/// Removes the copy with the object.
class EditedAssets {
 public:
  explicit EditedAssets(const std::string& name)
      : _root(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(_root);
    std::filesystem::create_directories(_root);
    std::filesystem::copy(Engine::HeadlessDevice::GameAssets(), Folder(), std::filesystem::copy_options::recursive);
  }
  ~EditedAssets() { std::filesystem::remove_all(_root); }
  EditedAssets(const EditedAssets&) = delete;
  EditedAssets& operator=(const EditedAssets&) = delete;

  /// The copy of the assets.
  std::filesystem::path Folder() const { return _root / "assets"; }
  /// The folder that holds the copy, where a test may keep files of its own beside it.
  std::filesystem::path Root() const { return _root; }

  /// The JSON document `file` (relative to the assets), changed by `change` and written back.
  template <class Change>
  EditedAssets& Edit(const std::string& file, Change change) {
    std::stringstream text;
    text << std::ifstream(Folder() / file).rdbuf();
    auto document = nlohmann::ordered_json::parse(text.str());
    change(document);
    std::ofstream(Folder() / file) << document.dump(1);
    return *this;
  }

 private:
  std::filesystem::path _root;
};

}  // namespace Play
