/*
 * The vibration settings as one configuration asset, from which MVibrations looks up the entry for
 * a requested kind.
 */
#pragma once
#include "game/configs/VibrationsDictionary.h"

namespace Zelmora::Tarnwick::Configs {

struct VibrationsConfig {
  VibrationsDictionary vibrations;

  static void Describe(Engine::TypeBuilder<VibrationsConfig>& type) {
    type.Field("vibrations", &VibrationsConfig::vibrations);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
