/*
 * Binds the private fields of a colour scheme to their names in the asset and attaches a check
 * that repairs the fog range instead of rejecting the asset.
 */
#include "game/colors/ColorSchemeConfig.h"

namespace Zelmora::Tarnwick::Configs {

void ColorSchemeConfig::Describe(Engine::TypeBuilder<ColorSchemeConfig>& type) {
  using C = ColorSchemeConfig;
  type.Field("_useDefaultLight", &C::_useDefaultLight)
      .Field("_lightSettings", &C::_lightSettings)
      .Field("_useDefaultEnvironmentLight", &C::_useDefaultEnvironmentLight)
      .Field("_environmentLightSettings", &C::_environmentLightSettings)
      .Field("_useDefaultShadows", &C::_useDefaultShadows)
      .Field("_shadowsSettings", &C::_shadowsSettings)
      .Field("_useDefaultFog", &C::_useDefaultFog)
      .Field("_fogSettings", &C::_fogSettings)
      .Field("_imageColorSchemes", &C::_imageColorSchemes)
      .Field("_textColorSchemes", &C::_textColorSchemes)
      .Field("_rendererColorSchemes", &C::_rendererColorSchemes)
      .Check(&C::Check);
}

void ColorSchemeConfig::Check(ColorSchemeConfig& config, const Engine::JsonView&) {
  auto& fog = config._fogSettings;
  // The start wins: start 30 and end 10 become 30 and 30.01, while equal values stay untouched.
  // This happens even when the scheme uses the default fog.
  if (fog.FogStart > fog.FogEnd) fog.FogEnd = fog.FogStart + 0.01f;
}

}  // namespace Zelmora::Tarnwick::Configs
