#pragma once
#include "game/configs/MusicTypes.h"
#include "game/configs/SoundTypes.h"

namespace Zelmora::Tarnwick::AppManagers {

/// Plays feedback by type from anywhere; logs an error while the sound manager is not registered yet.
class Sound {
 public:
  static void PlaySound(Configs::SoundTypes type);
  static void PlayMusic(Configs::MusicTypes type);
  static void PauseMusic();
  static void ResumeMusic();
};

}  // namespace Zelmora::Tarnwick::AppManagers
