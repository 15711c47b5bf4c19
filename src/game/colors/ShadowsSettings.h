#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"
#include "engine/graphics/Light.h"

namespace Zelmora::Tarnwick::Configs {

/// The shadows of a colour scheme: the light's shadow kind and strength, and the scene's shadow colour.
struct ShadowsSettings {
  Engine::LightShadows ShadowsType = Engine::LightShadows::Soft;
  Engine::Color ShadowsColor{0.42f, 0.478f, 0.627f, 1};
  float ShadowsStrength = 1;

  static void Describe(Engine::TypeBuilder<ShadowsSettings>& type) {
    type.Field("ShadowsType", &ShadowsSettings::ShadowsType)
        .Field("ShadowsColor", &ShadowsSettings::ShadowsColor)
        .Field("ShadowsStrength", &ShadowsSettings::ShadowsStrength);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
