/*
 * Pays the level's reward while the screen initialises, so the coins do not depend on Continue
 * being pressed. Init resolves the managers, binds the button, picks and shows the reward, adds it
 * to the money and plays the sound.
 */
#include "screens/WinScreen.h"

#include <algorithm>
#include <string>

#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/configs/CoreConfig.h"
#include "game/data/Params.h"
#include "game/data/SaturatingAdd.h"
#include "game/feedback/Sound.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;

Engine::Task<> WinScreen::Init() {
  co_await GuiController::Init();
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
  _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
  _gui = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  Engine::Ref<AppManagers::MGame> game = _game;
  // First() lets a single click through, so repeated presses open the lobby once.
  continueBtn->OnClick.First().Subscribe([game] { game->OpenLobby(false, true).Forget(); }).AddTo(ButtonBindings());
  const auto& rewards = _config->Core().levelRewards;
  // Levels beyond the list earn its last reward: with 3 rewards, level 1 takes index 1 and level 5
  // takes index 2. The max below raises a negative index to 0.
  const int index = std::min(static_cast<int>(rewards.size()) - 1, _data->Level.Value());
  const int reward = rewards.at(std::max(index, 0));
  std::string shown = "+";
  shown += std::to_string(reward);
  rewardText->SetText(shown);
  _data->Money = AppManagers::SaturatingAdd(_data->Money.Value(), reward);
  AppManagers::Sound::PlaySound(Configs::SoundTypes::LevelCompleted);
  Params::SetIsHintActive(false);
}

}  // namespace Zelmora::Tarnwick::Gui
