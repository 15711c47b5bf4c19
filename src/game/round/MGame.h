#pragma once
#include <memory>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/managers/Manager.h"
#include "gui/manager/CGUI.h"

namespace Zelmora::Tarnwick::Scripts::Components {
class CPickedItem;
}

namespace Zelmora::Tarnwick::AppManagers {

class MWorld;
class MData;
class MRateUs;
class MConfig;

/// The round controller, and the hub of gameplay commands that puzzles and screens share.
class MGame final : public Kestrine::Common::ManagersCore::Manager<MGame> {
 public:
  Engine::ReactiveCommand<> OnRoundStarted;
  /// Carries the victory.
  Engine::ReactiveCommand<bool> OnRoundFinished;
  Engine::ReactiveCommand<> WinConditionReached;
  Engine::ReactiveCommand<> LoseConditionReached;
  Engine::ReactiveCommand<Engine::Ref<Scripts::Components::CPickedItem>> PickItem;
  Engine::ReactiveCommand<Engine::Ref<Scripts::Components::CPickedItem>> DropItem;
  Engine::ReactiveCommand<> ElevatorOpenDoor;
  /// Digits entered on a code lock.
  Engine::ReactiveCollection<int> AnswersCollection;
  /// Set when the elevator starts to open; never reset.
  Engine::ReactiveProperty<bool> IsEndGame;

  /// From the lobby's play button: places the level unless it waits behind the lobby, opens the game screen and
  /// listens for the first end signal.
  Engine::Task<> LaunchRound();
  /// Back to the lobby after a result screen, a restart or a level jump. It abandons a round end or an earlier
  /// OpenLobby that is still waiting.
  Engine::Task<> OpenLobby(bool restart, bool victory);

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  Engine::Task<> EndRound(bool victory);
  void BindWin();
  void BindLose();
  Engine::Task<> StartGameplay();
  Engine::Task<> FinishGameplay(bool victory);
  /// Places the level while the overlay is opaque; the overlay fades out even when no level could be placed.
  Engine::Task<> LoadLevelBehindOverlay();
  ::Zelmora::Gui::IGuiManager& Gui() const;

  Engine::CompositeDisposable _roundDisposables;
  Engine::Ref<MWorld> _mWorld;
  Engine::Ref<MData> _data;
  Engine::Ref<MRateUs> _rateUs;
  std::shared_ptr<::Zelmora::Gui::CGUI> _gui;
  Engine::Ref<MConfig> _config;
  /// Counts the transitions to the lobby: a waiting step whose transition is no longer the last one gives up.
  int _lobbyTransitions = 0;
};

}  // namespace Zelmora::Tarnwick::AppManagers
