#pragma once
#include <string>

#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Configs {

/// A clip (a WAV path relative to the asset folder, "sounds/click.wav") and the volume it plays at.
struct AudioClipParameters {
  std::string clip;
  float volume = 1;

  static void Describe(Engine::TypeBuilder<AudioClipParameters>& type) {
    type.Field("clip", &AudioClipParameters::clip).Field("volume", &AudioClipParameters::volume);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
