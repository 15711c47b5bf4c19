/*
 * Binds the scheme list and its change rule to their asset names and rejects an unusable interval.
 */
#include "game/colors/ColorSchemesConfig.h"

namespace Zelmora::Tarnwick::Configs {

void ColorSchemesConfig::Describe(Engine::TypeBuilder<ColorSchemesConfig>& type) {
  type.Field("changeLogic", &ColorSchemesConfig::changeLogic)
      .Field("interval", &ColorSchemesConfig::interval)
      .Field("_colorSchemes", &ColorSchemesConfig::_colorSchemes)
      .Check(&ColorSchemesConfig::Check);
}

void ColorSchemesConfig::Check(ColorSchemesConfig& config, const Engine::JsonView& file) {
  // The level number is divided by the interval when schemes follow progression, so 0 must not get
  // through; 1 moves on every level.
  if (config.interval < 1) file.Fail("interval must be at least 1");
}

}  // namespace Zelmora::Tarnwick::Configs
