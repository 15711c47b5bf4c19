#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"

namespace Zelmora::Tarnwick::Configs {

/// The directional light of a colour scheme.
struct LightSettings {
  Engine::Color LightColor{1, 1, 1, 1};
  /// Euler angles in degrees.
  Engine::Vector3 LightAngle{0, 0, 0};
  float LightIntensity = 1;
  /// The light's bounce into the shade.
  float LightIndirectMultiplier = 1;

  static void Describe(Engine::TypeBuilder<LightSettings>& type) {
    type.Field("LightColor", &LightSettings::LightColor)
        .Field("LightAngle", &LightSettings::LightAngle)
        .Field("LightIntensity", &LightSettings::LightIntensity)
        .Field("LightIndirectMultiplier", &LightSettings::LightIndirectMultiplier);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
