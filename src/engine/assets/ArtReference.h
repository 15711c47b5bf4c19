#pragma once
#include <string>

namespace Engine {

/// A piece of art by its path under assets/art, as a template writes it ("Buttons/Play.svg"; ".svg" may be left
/// out). Loading checks that the file exists.
struct ArtReference {
  std::string path;
  bool Empty() const { return path.empty(); }
  /// The file under assets/, as a sprite or an image names it: "art/Buttons/Play.svg".
  std::string AssetPath() const;
  friend bool operator==(const ArtReference&, const ArtReference&) = default;
};

}  // namespace Engine
