#pragma once
// A designer's table from identifiers to colours; the first entry of an id wins.
#include <optional>
#include <string>
#include <vector>

#include "gui/effects/ColorData.h"

namespace Zelmora::UI {

class ColorsMap {
 public:
  static void Describe(Engine::TypeBuilder<ColorsMap>& type);

  /// An unknown id logs an error and gives `defaultColor`, or white.
  Engine::Color GetColor(const std::string& id, std::optional<Engine::Color> defaultColor = std::nullopt) const;
  Engine::Color operator[](const std::string& key) const { return GetColor(key); }

  std::vector<ColorData>& Entries() { return _colorsMap; }

 private:
  std::vector<ColorData> _colorsMap;
  bool _foldout = false;  // how the editor shows the table; nothing at run time
};

}  // namespace Zelmora::UI
