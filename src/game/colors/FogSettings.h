#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"

namespace Zelmora::Tarnwick::Configs {

/// The fog of a colour scheme. Start and end are distances from the camera, for linear fog.
struct FogSettings {
  bool Fog = false;
  Engine::Color FogColor{0.5f, 0.5f, 0.5f, 1};
  Engine::FogMode FogMode = Engine::FogMode::ExponentialSquared;
  float FogDensity = 0.01f;
  float FogStart = 0;
  float FogEnd = 300;

  static void Describe(Engine::TypeBuilder<FogSettings>& type) {
    type.Field("Fog", &FogSettings::Fog)
        .Field("FogColor", &FogSettings::FogColor)
        .Field("FogMode", &FogSettings::FogMode)
        .Field("FogDensity", &FogSettings::FogDensity)
        .Field("FogStart", &FogSettings::FogStart)
        .Field("FogEnd", &FogSettings::FogEnd);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
