/*
 * Registers the fields of the table and of its entries, and finds art by a linear scan in table
 * order.
 */
#include "gui/effects/SpritesMap.h"

#include "engine/assets/TypeBuilder.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::UI {

void SpriteData::Describe(Engine::TypeBuilder<SpriteData>& type) {
  type.Field("Id", &SpriteData::Id).Field("Sprite", &SpriteData::Sprite);
}

void SpritesMap::Describe(Engine::TypeBuilder<SpritesMap>& type) {
  type.Field("_spritesMap", &SpritesMap::_spritesMap).Field("_foldout", &SpritesMap::_foldout);
}

// Ids must match exactly, case included. An entry that is found is returned even if its art
// reference is empty.
std::optional<Engine::ArtReference> SpritesMap::GetSprite(const std::string& id) const {
  for (auto& entry : _spritesMap)
    if (entry.Id == id) return entry.Sprite;
  Utils::ZelmoraLog::LogWarningFormat("No sprite with key: {0}", id);
  return std::nullopt;
}

}  // namespace Zelmora::UI
