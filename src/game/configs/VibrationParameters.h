#pragma once
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Configs {

/// One vibration: the default short tick, or a custom one of `duration` milliseconds at amplitude `strength`
/// (1..255).
struct VibrationParameters {
  int hapticType = 0;  // a pattern kind of phones that have them; our vibrator has none
  bool useCustom = false;
  int duration = 0;
  int strength = 0;

  static void Describe(Engine::TypeBuilder<VibrationParameters>& type) {
    type.Field("hapticType", &VibrationParameters::hapticType)
        .Field("useCustom", &VibrationParameters::useCustom)
        .Field("duration", &VibrationParameters::duration)
        .Field("strength", &VibrationParameters::strength);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
