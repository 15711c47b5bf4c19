/*
 * Runs a round from the play button to the result screen and back to the lobby. LaunchRound shows
 * the game screen and binds the win and lose signals; the first of them calls EndRound, which
 * waits, announces the result and shows the win or fail screen. OpenLobby then saves any progress
 * and prepares the lobby. _roundDisposables holds the signal subscriptions, so clearing it ends
 * the listening. _lobbyTransitions lets a step that has waited find out that a newer trip to the
 * lobby has overtaken it.
 */
#include "game/round/MGame.h"

#include "engine/async/Wait.h"
#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/ads/AdsManager.h"
#include "game/ads/AnalyticsHelper.h"
#include "game/ads/SecondaryAnalyticsHelper.h"
#include "game/core/AppParameters.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/data/Params.h"
#include "game/data/SaturatingAdd.h"
#include "game/feedback/Vibrations.h"
#include "game/round/MRateUs.h"
#include "game/round/ScreenTypes.h"
#include "game/world/MWorld.h"

namespace Zelmora::Tarnwick::AppManagers {

using Kestrine::Common::ManagersCore::Managers;
using ::Zelmora::Gui::DisplayMode;
using ::Zelmora::Gui::GuiType;
namespace Screens = ::Zelmora::Tarnwick::Gui;

Engine::Task<> MGame::ManagerInitialization() {
  _mWorld = co_await Managers::ResolveAsync<MWorld>();
  _data = co_await Managers::ResolveAsync<MData>();
  _rateUs = co_await Managers::ResolveAsync<MRateUs>();
  _gui = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  _config = co_await Managers::ResolveAsync<MConfig>();
}

::Zelmora::Gui::IGuiManager& MGame::Gui() const { return *_gui->GuiManager.Value(); }

Engine::Task<> MGame::LaunchRound() {
  // Drops bindings left from an earlier round, which would otherwise react to this round's signals
  // as well.
  _roundDisposables.Clear();
  if (!AppCore::AppParameters::LoadLevelInMenu()) {
    Gui().CloseAllExcept({GuiType::Of<Screens::CheatsScreen>()});
    co_await LoadLevelBehindOverlay();
  }
  // Params gets the level counted from 1: a saved level of 0 is passed on as 1.
  Params::SetLevel(SaturatingAdd(_data->Level.Value(), 1));
  Gui().Show<Screens::GameScreen>(DisplayMode::Screen);
  co_await StartGameplay();
  BindWin();
  BindLose();
  OnRoundStarted.Execute();
  _mWorld->LevelLoaded = false;
  AnalyticsHelper::Track::LevelStart(_data->Level.Value());
}

Engine::Task<> MGame::LoadLevelBehindOverlay() {
  _gui->DoFadeIn.Execute({1.0f, nullptr});
  std::exception_ptr failure;
  try {
    co_await _mWorld->LoadLevel();
  } catch (...) {
    // The exception is held back so that the fade-out runs first; the rethrow then stops
    // LaunchRound before it shows the game screen or binds the end signals.
    failure = std::current_exception();
  }
  _gui->DoFadeOut.Execute({1.0f, nullptr});
  if (failure) std::rethrow_exception(failure);
}

void MGame::BindWin() {
  WinConditionReached.First().Subscribe([this] { EndRound(true).Forget(); }).AddTo(_roundDisposables);
}

void MGame::BindLose() {
  LoseConditionReached.First().Subscribe([this] { EndRound(false).Forget(); }).AddTo(_roundDisposables);
}

Engine::Task<> MGame::StartGameplay() { return Engine::CompletedTask(); }

Engine::Task<> MGame::FinishGameplay(bool victory) {
  auto& core = _config->Core();
  co_await Engine::Delay(victory ? core.WinScreenDelay() : core.LooseScreenDelay());
}

Engine::Task<> MGame::EndRound(bool victory) {
  // Clears both bindings, so a lose signal that follows a win during the delay starts no second
  // ending.
  _roundDisposables.Clear();
  Vibrations::PlayVibration(victory ? Configs::VibrationsTypes::RoundWin : Configs::VibrationsTypes::RoundLose);
  // Must be read before the wait. If it is 2 here and OpenLobby raises the counter to 3 during the
  // delay, the check below gives up: no OnRoundFinished, so no change to the difficulty counters,
  // and no result screen.
  int transition = _lobbyTransitions;
  co_await FinishGameplay(victory);
  if (transition != _lobbyTransitions) co_return;  // the player already went back to the lobby
  OnRoundFinished.Execute(victory);
  int level = _data->Level.Value();
  if (victory) {
    Gui().Show<Screens::WinScreen>(DisplayMode::Screen);
    SecondaryAnalyticsHelper::Track::PlayerLevel(level);
    AnalyticsHelper::Track::LevelCompleted(level);
  } else {
    Gui().Show<Screens::FailScreen>(DisplayMode::Screen);
    SecondaryAnalyticsHelper::Track::LevelFail(level);
    AnalyticsHelper::Track::LevelFailed(level);
  }
}

Engine::Task<> MGame::OpenLobby(bool restart, bool victory) {
  int transition = ++_lobbyTransitions;
  _roundDisposables.Clear();
  Gui().CloseAllExcept({GuiType::Of<Screens::CheatsScreen>(), GuiType::Of<TopPanel>()});
  _gui->DoFadeIn.Execute({1.0f, nullptr});
  // A win that moves on advances the level; replaying a won level keeps the saved index. The index
  // goes up before LoadLevel runs, because LoadLevel reads it to choose the level.
  bool advanced = victory && !restart;
  if (advanced) {
    _data->Level = SaturatingAdd(_data->Level.Value(), 1);
    if (auto* ads = AdsManager::instance()) ads->ShowInterstitial();
  }
  co_await Engine::Delay(1.0);
  if (transition != _lobbyTransitions) co_return;
  if (AppCore::AppParameters::LoadLevelInMenu()) {
    std::exception_ptr failure;
    try {
      co_await _mWorld->LoadLevel();
    } catch (...) {
      failure = std::current_exception();
    }
    if (failure) {
      _gui->DoFadeOut.Execute({1.0f, nullptr});  // the overlay never stays opaque
      std::rethrow_exception(failure);
    }
    // The overtaken call leaves without a fade-out, since the newer call has its own fade to run.
    if (transition != _lobbyTransitions) co_return;
  }
  _gui->DoFadeOut.Execute({1.0f, nullptr});
  Engine::Ref<MRateUs> rateUs = _rateUs;
  Gui().Show<Screens::LobbyScreen>(DisplayMode::Screen, [advanced, rateUs](Screens::LobbyScreen&) {
    if (advanced && rateUs) rateUs->RateUsCheck.Execute();
  });
}

}  // namespace Zelmora::Tarnwick::AppManagers
