#pragma once
// A designer's table from identifiers to art; the first entry of an id wins.
#include <optional>
#include <string>
#include <vector>

#include "gui/effects/SpriteData.h"

namespace Zelmora::UI {

class SpritesMap {
 public:
  static void Describe(Engine::TypeBuilder<SpritesMap>& type);

  /// An unknown id logs a warning and gives nothing.
  std::optional<Engine::ArtReference> GetSprite(const std::string& id) const;
  std::optional<Engine::ArtReference> operator[](const std::string& key) const { return GetSprite(key); }

  std::vector<SpriteData>& Entries() { return _spritesMap; }

 private:
  std::vector<SpriteData> _spritesMap;
  bool _foldout = false;  // how the editor shows the table; nothing at run time
};

}  // namespace Zelmora::UI
