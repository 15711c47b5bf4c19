#pragma once
#include "game/configs/MusicDictionary.h"
#include "game/configs/SoundsDictionary.h"

namespace Zelmora::Tarnwick::Configs {

/// What each music and sound type plays.
struct SoundsConfig {
  MusicDictionary music;
  SoundsDictionary sounds;

  static void Describe(Engine::TypeBuilder<SoundsConfig>& type) {
    type.Field("music", &SoundsConfig::music).Field("sounds", &SoundsConfig::sounds);
  }
};

}  // namespace Zelmora::Tarnwick::Configs
