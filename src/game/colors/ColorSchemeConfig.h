#pragma once
#include <vector>

#include "engine/assets/JsonView.h"
#include "engine/assets/TypeBuilder.h"
#include "game/colors/EnvironmentLightSettings.h"
#include "game/colors/FogSettings.h"
#include "game/colors/ImageColorScheme.h"
#include "game/colors/LightSettings.h"
#include "game/colors/RendererColorScheme.h"
#include "game/colors/ShadowsSettings.h"
#include "game/colors/TextColorScheme.h"

namespace Zelmora::Tarnwick::Configs {

/// One colour scheme: the scene's light, environment, shadows and fog, each either its own or the scene's own from
/// start-up (a set use-default flag), and the colours of the targets it lists by identifier.
class ColorSchemeConfig {
 public:
  bool UseDefaultLight() const { return _useDefaultLight; }
  const Configs::LightSettings& LightSettings() const { return _lightSettings; }
  bool UseDefaultEnvironmentLight() const { return _useDefaultEnvironmentLight; }
  const Configs::EnvironmentLightSettings& EnvironmentLightSettings() const { return _environmentLightSettings; }
  bool UseDefaultShadows() const { return _useDefaultShadows; }
  const Configs::ShadowsSettings& ShadowsSettings() const { return _shadowsSettings; }
  bool UseDefaultFog() const { return _useDefaultFog; }
  const Configs::FogSettings& FogSettings() const { return _fogSettings; }
  const std::vector<ImageColorScheme>& ImageColorSchemes() const { return _imageColorSchemes; }
  const std::vector<TextColorScheme>& TextColorSchemes() const { return _textColorSchemes; }
  const std::vector<RendererColorScheme>& RendererColorSchemes() const { return _rendererColorSchemes; }

  static void Describe(Engine::TypeBuilder<ColorSchemeConfig>& type);

 private:
  /// Fog that would end before it starts ends just after its start.
  static void Check(ColorSchemeConfig& config, const Engine::JsonView& file);

  bool _useDefaultLight = true;
  Configs::LightSettings _lightSettings;
  bool _useDefaultEnvironmentLight = true;
  Configs::EnvironmentLightSettings _environmentLightSettings;
  bool _useDefaultShadows = true;
  Configs::ShadowsSettings _shadowsSettings;
  bool _useDefaultFog = true;
  Configs::FogSettings _fogSettings;
  std::vector<ImageColorScheme> _imageColorSchemes{ImageColorScheme()};
  std::vector<TextColorScheme> _textColorSchemes{TextColorScheme()};
  std::vector<RendererColorScheme> _rendererColorSchemes{RendererColorScheme()};
};

}  // namespace Zelmora::Tarnwick::Configs
