/*
 * Forwards each call to MSound, looked up afresh every time, so callers hold no reference to the
 * manager.
 */
#include "game/feedback/Sound.h"

#include "engine/core/Log.h"
#include "foundation/managers/Managers.h"
#include "game/feedback/MSound.h"

namespace Zelmora::Tarnwick::AppManagers {

namespace {
// Null until MSound is registered; the callers below then do nothing more, so the request is lost
// rather than queued.
MSound* Manager() {
  auto* sound = Kestrine::Common::ManagersCore::Managers::Resolve<MSound>();
  if (!sound) Engine::Logger::Error("[MSound]: Action failed. Sound Manager is not initialized yet.");
  return sound;
}
}  // namespace

void Sound::PlaySound(Configs::SoundTypes type) {
  if (auto* sound = Manager()) sound->PlaySound(type);
}
void Sound::PlayMusic(Configs::MusicTypes type) {
  if (auto* sound = Manager()) sound->PlayMusic(type);
}
void Sound::PauseMusic() {
  if (auto* sound = Manager()) sound->PauseMusic();
}
void Sound::ResumeMusic() {
  if (auto* sound = Manager()) sound->ResumeMusic();
}

}  // namespace Zelmora::Tarnwick::AppManagers
