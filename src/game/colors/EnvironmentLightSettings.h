#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/Material.h"

namespace Zelmora::Tarnwick::Configs {

/// The sky and the ambient light of a colour scheme.
struct EnvironmentLightSettings {
  /// The sky: its colour is the top of the sky, its emission the horizon. None takes the sky away, so that a camera
  /// clearing to the sky clears to its background colour.
  Engine::AssetReference<Engine::Material> SkyBoxMaterial;
  float AmbientIntensity = 1;

  static void Describe(Engine::TypeBuilder<EnvironmentLightSettings>& type) {
    type.Field("SkyBoxMaterial", &EnvironmentLightSettings::SkyBoxMaterial)
        .Field("AmbientIntensity", &EnvironmentLightSettings::AmbientIntensity);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
