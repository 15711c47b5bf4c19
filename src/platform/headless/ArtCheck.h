#pragma once
// The headless device draws no pixels, but the art a frame names must still be art the window could draw: each art
// path is checked once, when a frame first draws it, and a file that is missing or is no SVG with a size in pixels
// is logged as an error, as the window logs art it cannot read.
#include <filesystem>
#include <string>
#include <unordered_set>

namespace Engine {

struct DrawList;

class ArtCheck {
 public:
  explicit ArtCheck(std::filesystem::path assetFolder) : _assetFolder(std::move(assetFolder)) {}
  /// Checks every art path of the list that no earlier call has seen.
  void Check(const DrawList& list);

 private:
  void CheckFile(const std::string& path);

  std::filesystem::path _assetFolder;
  std::unordered_set<std::string> _checked;
};

}  // namespace Engine
