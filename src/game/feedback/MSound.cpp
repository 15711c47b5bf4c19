/*
 * Plays effects and music through two audio sources. The saved sound setting from MData flows into
 * SoundEnabled and MusicEnabled; the first also mutes both sources, and the play methods test them
 * before playing. Clips and volumes come from the sounds config by type, except in the overload
 * that takes a clip directly.
 */
#include "game/feedback/MSound.h"

#include "foundation/managers/Managers.h"
#include "game/configs/EnumName.h"
#include "game/data/MData.h"

namespace Zelmora::Tarnwick::AppManagers {

using namespace Configs;

void MSound::Describe(Engine::TypeBuilder<MSound>& type) {
  type.Field("_soundsConfig", &MSound::_soundsConfig)
      .Field("_musicSource", &MSound::_musicSource)
      .Field("_soundSource", &MSound::_soundSource);
}

Engine::Task<> MSound::ManagerInitialization() {
  // Collects every missing reference before giving up. The methods below use the references
  // without testing them, so the manager must not register with one unset.
  bool failed = false;
  if (!_soundsConfig) LogError("[SoundManager]: SoundConfig is not stated"), failed = true;
  if (!_musicSource) LogError("[SoundManager]: MusicSource is not stated"), failed = true;
  if (!_soundSource) LogError("[SoundManager]: SoundSource is not stated"), failed = true;
  if (failed) {
    LogError("[SoundManager]: Couldn't initialize due to errors");
    AbortRegistration();
    co_return;
  }
  // Subscribed before the wait for MData, so the saved setting reaches both sources as soon as it
  // is copied in.
  SoundEnabled
      .Subscribe([this](bool enabled) {
        if (_musicSource) _musicSource->SetMute(!enabled);
        if (_soundSource) _soundSource->SetMute(!enabled);
      })
      .AddTo(LifetimeDisposables);
  auto data = co_await Kestrine::Common::ManagersCore::Managers::ResolveAsync<MData>();
  data->SoundEnabled
      .Subscribe([this](bool enabled) {
        SoundEnabled = enabled;
        MusicEnabled = enabled;
      })
      .AddTo(LifetimeDisposables);
}

void MSound::PlaySound(SoundTypes type) {
  auto* entry = _soundsConfig->sounds.Find(type);
  if (!entry) return LogError("[SoundManager]: " + EnumName(SoundTypesNames, type) + " sound is missing");
  if (entry->clip.empty()) return LogError("[SoundManager]: sound audio clip is missing");
  if (SoundEnabled.Value()) _soundSource->PlayOneShot(entry->clip, entry->volume);
}

void MSound::PlaySound(const std::string& clip, float volume) {
  if (SoundEnabled.Value()) _soundSource->PlayOneShot(clip, volume);
}

void MSound::PlayMusic(MusicTypes type) {
  auto* entry = _soundsConfig->music.Find(type);
  if (!entry) return LogError("[SoundManager]: " + EnumName(MusicTypesNames, type) + " music is missing");
  if (entry->clip.empty()) return LogError("[SoundManager]: music audio clip is missing");
  // Asking again for the clip already set leaves its volume and loop flag alone and goes straight
  // to Play.
  if (_musicSource->Clip() != entry->clip) {
    _musicSource->SetClip(entry->clip);
    _musicSource->SetVolume(entry->volume);
    _musicSource->SetLoop(true);
  }
  // The clip is set even while music is off; just the start of playback depends on the setting.
  if (MusicEnabled.Value()) _musicSource->Play();
}

void MSound::PauseMusic() { _musicSource->Pause(); }
void MSound::ResumeMusic() { _musicSource->UnPause(); }

}  // namespace Zelmora::Tarnwick::AppManagers
