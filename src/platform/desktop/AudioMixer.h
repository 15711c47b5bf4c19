#pragma once
// Sound on SDL_mixer. Without a sound device every call does nothing, and the game plays on silently.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/services/Audio.h"

struct Mix_Chunk;

namespace Engine {

class AudioMixer final : public Audio {
 public:
  /// Clips are read from under `assetFolder`.
  explicit AudioMixer(std::filesystem::path assetFolder);
  ~AudioMixer() override;

  int Play(const std::string& clip, float volume, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  bool IsPlaying(int voice) const override;

 private:
  /// The channel still playing `voice`, or -1.
  int ChannelOf(int voice) const;
  Mix_Chunk* Load(const std::string& clip);

  std::filesystem::path _assetFolder;
  bool _open = false;
  std::map<std::string, Mix_Chunk*> _chunks;  // null: could not be read, reported once
  std::vector<int> _voiceOfChannel;
  int _nextVoice = 1;
};

}  // namespace Engine
