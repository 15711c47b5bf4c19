#pragma once
#include <string>

namespace Engine {

/// A piece of art by its path from the asset folder, as every template, level and config writes it:
/// "art/levels/bolt.svg" (".svg" may be left out). Loading checks that it lies under art/ and that the file exists.
struct ArtReference {
  std::string path;
  bool Empty() const { return path.empty(); }
  /// The file under the asset folder that is drawn: the path, with ".svg" when it names no extension.
  std::string AssetPath() const;
  friend bool operator==(const ArtReference&, const ArtReference&) = default;
};

}  // namespace Engine
