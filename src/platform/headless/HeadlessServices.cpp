/*
 * Keeps sounds and web requests in lists instead of carrying them out, and hands web answers back
 * through the current Application.
 */
#include "platform/headless/HeadlessServices.h"

#include "engine/core/Application.h"

namespace Engine {

int RecordingAudio::Play(const std::string& clip, float volume, bool loop) {
  _voices.push_back({clip, volume, loop});
  // The size after the push is the voice's number, so the first is 1. Entries are not erased,
  // which keeps earlier numbers valid.
  return static_cast<int>(_voices.size());
}

void RecordingAudio::Stop(int voice) {
  if (voice > 0 && voice <= static_cast<int>(_voices.size())) _voices[voice - 1].playing = false;
}

void RecordingAudio::SetPaused(int voice, bool paused) {
  if (voice > 0 && voice <= static_cast<int>(_voices.size())) _voices[voice - 1].paused = paused;
}

void RecordingAudio::SetVolume(int voice, float volume) {
  if (voice > 0 && voice <= static_cast<int>(_voices.size())) _voices[voice - 1].volume = volume;
}

bool RecordingAudio::IsPlaying(int voice) const {
  // A paused voice still counts as playing, and so does an unlooped one until Stop.
  return voice > 0 && voice <= static_cast<int>(_voices.size()) && _voices[voice - 1].playing;
}

void ScriptedWebRequests::Send(WebRequest request, Done done) {
  _sent.push_back(request);
  // The responder runs here, inside Send; only `done` waits for delivery.
  WebResponse response = _responder ? _responder(request) : WebResponse{0, "", "no network"};
  Application::Current().Deliver([done = std::move(done), response] {
    if (done) done(response);
  });
}

}  // namespace Engine
