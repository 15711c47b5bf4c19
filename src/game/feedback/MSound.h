#pragma once
#include <string>

#include "engine/assets/AssetReference.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/services/AudioSource.h"
#include "foundation/managers/Manager.h"
#include "game/configs/SoundsConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

/// Plays the configured sound effects and music, following the player's sound setting.
class MSound final : public Kestrine::Common::ManagersCore::Manager<MSound> {
 public:
  /// Effects allowed; false also mutes both sources.
  Engine::ReactiveProperty<bool> SoundEnabled{false};
  Engine::ReactiveProperty<bool> MusicEnabled{false};

  void PlaySound(Configs::SoundTypes type);
  void PlaySound(const std::string& clip, float volume);
  void PlayMusic(Configs::MusicTypes type);
  void PauseMusic();
  void ResumeMusic();

  static void Describe(Engine::TypeBuilder<MSound>& type);

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  Engine::AssetReference<Configs::SoundsConfig> _soundsConfig;
  Engine::Ref<Engine::AudioSource> _musicSource;
  Engine::Ref<Engine::AudioSource> _soundSource;
};

}  // namespace Zelmora::Tarnwick::AppManagers
