/*
 * Plays the failure sound and sends the player back to the lobby on Continue.
 */
#include "screens/FailScreen.h"

#include "foundation/managers/Managers.h"
#include "game/feedback/Sound.h"

namespace Zelmora::Tarnwick::Gui {

Engine::Task<> FailScreen::Init() {
  co_await GuiController::Init();
  _game = co_await Kestrine::Common::ManagersCore::Managers::ResolveAsync<AppManagers::MGame>();
  Engine::Ref<AppManagers::MGame> game = _game;
  // First lets a single press through, so repeated taps open the lobby once.
  continueBtn->OnClick.First().Subscribe([game] { game->OpenLobby(false, false).Forget(); }).AddTo(ButtonBindings());
  AppManagers::Sound::PlaySound(Configs::SoundTypes::LevelFailed);
}

}  // namespace Zelmora::Tarnwick::Gui
