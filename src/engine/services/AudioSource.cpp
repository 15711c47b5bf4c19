/*
 * Drives one main voice and a list of one-shot voices through the Audio that the current
 * application has at each call. Stop and the pause calls touch only the main voice, while volume
 * and mute reach both kinds. Without an Audio, the volume and mute settings are still kept for the
 * next clip.
 */
#include "engine/services/AudioSource.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/services/Audio.h"

namespace Engine {
namespace {
Audio* TheAudio() { return Application::Exists() ? Application::Current().Find<Audio>() : nullptr; }
}  // namespace

AudioSource::~AudioSource() {
  if (auto* audio = TheAudio()) {
    if (_voice) audio->Stop(_voice);
    for (auto& shot : _oneShots) audio->Stop(shot.voice);
  }
}

void AudioSource::SetVolume(float volume) {
  _volume = std::clamp(volume, 0.0f, 1.0f);
  // Sends the new volume to the playing voices by setting the same mute state again.
  SetMute(_mute);
}

void AudioSource::SetMute(bool mute) {
  _mute = mute;
  auto* audio = TheAudio();
  if (!audio) return;
  if (_voice) audio->SetVolume(_voice, EffectiveVolume());
  // Each one-shot keeps its own scale: volume 0.5 and scale 0.5 give 0.25.
  for (auto& shot : _oneShots) audio->SetVolume(shot.voice, EffectiveVolume(shot.scale));
}

void AudioSource::Play() {
  auto* audio = TheAudio();
  if (!audio || _clip.empty()) return;
  if (_voice) audio->Stop(_voice);
  _voice = audio->Play(_clip, EffectiveVolume(), _loop);
  _paused = false;
}

void AudioSource::Stop() {
  if (auto* audio = TheAudio(); audio && _voice) audio->Stop(_voice);
  _voice = 0;
  _paused = false;
}

void AudioSource::Pause() {
  if (auto* audio = TheAudio(); audio && _voice) audio->SetPaused(_voice, true);
  // With no voice to pause the flag stays false.
  _paused = _voice != 0;
}

void AudioSource::UnPause() {
  if (auto* audio = TheAudio(); audio && _voice) audio->SetPaused(_voice, false);
  _paused = false;
}

bool AudioSource::IsPlaying() const {
  auto* audio = TheAudio();
  return audio && _voice && !_paused && audio->IsPlaying(_voice);
}

void AudioSource::PlayOneShot(const std::string& clip, float volumeScale) {
  auto* audio = TheAudio();
  if (!audio || clip.empty()) return;
  // Drops finished voices first, so the list doesn't grow with every shot played.
  ForgetFinished();
  if (const int voice = audio->Play(clip, EffectiveVolume(volumeScale), false))
    _oneShots.push_back({voice, volumeScale});
}

void AudioSource::ForgetFinished() {
  auto* audio = TheAudio();
  std::erase_if(_oneShots, [&](const OneShot& shot) { return !audio->IsPlaying(shot.voice); });
}

}  // namespace Engine
