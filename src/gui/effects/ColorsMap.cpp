/*
 * Looks a colour up by scanning the designer's entries in order, and registers the fields of the
 * table and of its entries.
 */
#include "gui/effects/ColorsMap.h"

#include "engine/assets/TypeBuilder.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::UI {

void ColorData::Describe(Engine::TypeBuilder<ColorData>& type) {
  type.Field("Id", &ColorData::Id).Field("Color", &ColorData::Color);
}

void ColorsMap::Describe(Engine::TypeBuilder<ColorsMap>& type) {
  type.Field("_colorsMap", &ColorsMap::_colorsMap).Field("_foldout", &ColorsMap::_foldout);
}

Engine::Color ColorsMap::GetColor(const std::string& id, std::optional<Engine::Color> defaultColor) const {
  for (auto& entry : _colorsMap)
    if (entry.Id == id) return entry.Color;
  // Logged even when the caller passes a default, so a default does not make a miss silent.
  Utils::ZelmoraLog::LogError("No color with key: " + id);
  return defaultColor.value_or(Engine::Color(1, 1, 1, 1));
}

}  // namespace Zelmora::UI
