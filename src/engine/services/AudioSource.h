#pragma once
// Plays sounds from a scene object through the application's Audio. One-shots overlap; the looping or main clip is
// one voice that Play restarts. Destroying the component stops its voices.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace Engine {

template <class T>
class TypeBuilder;

class AudioSource final : public Component {
 public:
  static void Describe(TypeBuilder<AudioSource>& type);
  ~AudioSource() override;

  const std::string& Clip() const { return _clip; }
  void SetClip(std::string clip) { _clip = std::move(clip); }
  float Volume() const { return _volume; }
  void SetVolume(float volume);
  bool Loop() const { return _loop; }
  void SetLoop(bool loop) { _loop = loop; }
  /// A muted source keeps playing silently.
  void SetMute(bool mute);

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool IsPlaying() const;
  /// Plays `clip` once, over whatever is playing, at the source's volume times `volumeScale`.
  void PlayOneShot(const std::string& clip, float volumeScale = 1);

 private:
  float EffectiveVolume(float scale = 1) const { return _mute ? 0 : _volume * scale; }
  void ForgetFinished();

  std::string _clip;
  float _volume = 1;
  bool _loop = false, _mute = false, _paused = false;
  int _voice = 0;
  struct OneShot {
    int voice;
    float scale;
  };
  std::vector<OneShot> _oneShots;
};

}  // namespace Engine
