#pragma once
// Sound playback, as a device provides it. Clips are WAV paths relative to the asset folder ("sounds/click.wav").
// A voice is one playing clip; several may play the same clip at once. A device without sound plays nothing and
// reports no error.
#include <string>

namespace Engine {

class Audio {
 public:
  virtual ~Audio() = default;
  /// Starts a clip at `volume` (0..1); the result names the voice, 0 when nothing could play.
  virtual int Play(const std::string& clip, float volume, bool loop) = 0;
  virtual void Stop(int voice) = 0;
  virtual void SetPaused(int voice, bool paused) = 0;
  virtual void SetVolume(int voice, float volume) = 0;
  /// Whether the voice is still playing (or paused) rather than finished or stopped.
  virtual bool IsPlaying(int voice) const = 0;
};

}  // namespace Engine
