/*
 * Plays clips on a fixed set of SDL_mixer channels and hands out voice numbers that stay distinct
 * when a channel is reused. Play loads a clip through the chunk cache, starts it and notes the new
 * voice under its channel; the other calls find the channel again through ChannelOf. If the
 * constructor cannot open the device, _open stays false and calls return before touching the
 * mixer.
 */
#include "platform/desktop/AudioMixer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/core/Log.h"

namespace Engine {
namespace {
constexpr int Channels = 24;
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The error_code overload keeps an unreadable path from throwing; it counts as absent.
bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

/// Whether a sound server runs for this user or the kernel knows a sound card. Asking the sound library itself when
/// there is neither makes it print its own complaints on stderr.
bool HasSoundDevice() {
  if (const char* driver = std::getenv("SDL_AUDIODRIVER"); driver && *driver) return true;  // the user chose
  if (const char* server = std::getenv("PULSE_SERVER"); server && *server) return true;
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
    const std::filesystem::path folder(runtime);
    if (Exists(folder / "pulse/native") || Exists(folder / "pipewire-0")) return true;
  }
  // Without cards the kernel still provides this file, with a first line saying so, hence the look
  // at the text.
  std::ifstream cards("/proc/asound/cards");
  std::string line;
  return cards && std::getline(cards, line) && line.find("no soundcards") == std::string::npos && !line.empty();
}
}  // namespace

AudioMixer::AudioMixer(std::filesystem::path assetFolder) : _assetFolder(std::move(assetFolder)) {
  if (!HasSoundDevice()) {
    Logger::Info("no sound device, playing silently");
    return;
  }
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Logger::Info(std::string("no sound device, playing silently: ") + SDL_GetError());
    return;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Logger::Info(std::string("no sound device, playing silently: ") + Mix_GetError());
    // The destructor returns early while _open is false, so the audio subsystem has to be released
    // here.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  _open = true;
  // Sized by what the mixer really allocated. Zero marks a channel that has had no voice yet, as
  // voices start at 1.
  _voiceOfChannel.assign(static_cast<std::size_t>(Mix_AllocateChannels(Channels)), 0);
}

AudioMixer::~AudioMixer() {
  if (!_open) return;
  // Channels may still be reading the chunks, so they are halted before the chunks are freed, and
  // the chunks go before the mixer closes.
  Mix_HaltChannel(-1);
  for (auto& [clip, chunk] : _chunks)
    if (chunk) Mix_FreeChunk(chunk);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* AudioMixer::Load(const std::string& clip) {
  if (auto found = _chunks.find(clip); found != _chunks.end()) return found->second;
  Mix_Chunk* chunk = Mix_LoadWAV((_assetFolder / clip).c_str());
  if (!chunk) Logger::Error("cannot read the sound " + clip + ": " + Mix_GetError());
  // A null is stored as well, so an unreadable clip is tried and logged once.
  _chunks[clip] = chunk;
  return chunk;
}

int AudioMixer::Play(const std::string& clip, float volume, bool loop) {
  if (!_open) return 0;
  Mix_Chunk* chunk = Load(clip);
  if (!chunk) return 0;
  // The first -1 asks for any free channel. The last argument counts repeats: -1 loops without
  // end, 0 plays once.
  const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(_voiceOfChannel.size())) return 0;  // every channel busy
  // The channel is known only after starting, and it would otherwise keep the volume of its
  // previous sound.
  Mix_Volume(channel, MixerVolume(volume));
  const int voice = _nextVoice++;
  _voiceOfChannel[static_cast<std::size_t>(channel)] = voice;
  return voice;
}

// If voice 1 has ended and voice 2 took over its channel, looking up 1 finds nothing, so an old
// number cannot stop the newer sound.
int AudioMixer::ChannelOf(int voice) const {
  if (!_open || voice <= 0) return -1;
  auto found = std::find(_voiceOfChannel.begin(), _voiceOfChannel.end(), voice);
  if (found == _voiceOfChannel.end()) return -1;
  const int channel = static_cast<int>(found - _voiceOfChannel.begin());
  // SDL_mixer counts a paused channel as playing, so a paused voice can still be found and
  // resumed.
  return Mix_Playing(channel) ? channel : -1;
}

void AudioMixer::Stop(int voice) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_HaltChannel(channel);
}

void AudioMixer::SetPaused(int voice, bool paused) {
  if (const int channel = ChannelOf(voice); channel >= 0) paused ? Mix_Pause(channel) : Mix_Resume(channel);
}

void AudioMixer::SetVolume(int voice, float volume) {
  if (const int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

bool AudioMixer::IsPlaying(int voice) const { return ChannelOf(voice) >= 0; }

}  // namespace Engine
