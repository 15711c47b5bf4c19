#pragma once
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/JsonView.h"
#include "engine/assets/TypeBuilder.h"
#include "game/colors/ColorSchemeChangeLogic.h"
#include "game/colors/ColorSchemeConfig.h"

namespace Zelmora::Tarnwick::Configs {

/// The colour schemes of the levels and the rule that chooses among them.
class ColorSchemesConfig {
 public:
  ColorSchemeChangeLogic changeLogic = ColorSchemeChangeLogic::RandomEveryLevel;
  /// Wins between random choices, or levels per scheme; at least 1.
  int interval = 1;

  const std::vector<Engine::AssetReference<ColorSchemeConfig>>& ColorSchemes() const { return _colorSchemes; }

  static void Describe(Engine::TypeBuilder<ColorSchemesConfig>& type);

 private:
  static void Check(ColorSchemesConfig& config, const Engine::JsonView& file);

  std::vector<Engine::AssetReference<ColorSchemeConfig>> _colorSchemes;
};

}  // namespace Zelmora::Tarnwick::Configs
