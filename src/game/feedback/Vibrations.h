#pragma once
#include "game/configs/VibrationsTypes.h"

namespace Zelmora::Tarnwick::AppManagers {

/// Plays a vibration by type from anywhere; logs an error while the vibration manager is not registered yet.
class Vibrations {
 public:
  static void PlayVibration(Configs::VibrationsTypes type);
};

}  // namespace Zelmora::Tarnwick::AppManagers
