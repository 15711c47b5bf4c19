/*
 * Resolves the game, the saved data and the GUI before any button is wired, so no handler can run
 * ahead of its manager. The level subscription then redraws the row of toggles on each change of
 * level.
 */
#include "screens/LobbyScreen.h"

#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/collection/CollectionScreenType.h"
#include "game/data/SaturatingAdd.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;

void LobbyScreen::Describe(Engine::TypeBuilder<LobbyScreen>& type) {
  type.Base<::Zelmora::Gui::GuiController>()
      .Field("collectionBtn", &LobbyScreen::collectionBtn)
      .Field("playBtn", &LobbyScreen::playBtn)
      .Field("levelToggles", &LobbyScreen::levelToggles);
}

Engine::Task<> LobbyScreen::Init() {
  co_await GuiController::Init();
  _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _gui = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  Engine::Ref<AppManagers::MGame> game = _game;
  // First() lets a single click through, so a double tap cannot launch two rounds.
  playBtn->OnClick.First().Subscribe([game] { game->LaunchRound().Forget(); }).AddTo(ButtonBindings());
  _data->Level.Subscribe([this](int level) { ShowLevel(level); }).AddTo(LifetimeDisposables());
  // The collection button is optional, while playBtn is used unchecked and must be set in the
  // template.
  if (collectionBtn) {
    auto gui = _gui;
    collectionBtn->OnClick
        .Subscribe(
            [gui] { gui->GuiManager.Value()->Show<CollectionScreen>(::Zelmora::Gui::DisplayMode::DialogHideScreen); })
        .AddTo(ButtonBindings());
  }
}

void LobbyScreen::ShowLevel(int level) {
  const int count = static_cast<int>(levelToggles.size());
  if (count == 0) return;
  // With five toggles and level 7, current is 2 and the block starts at 5: the labels read 6 to 10
  // and the third, reading 8, is marked. Levels count from zero, labels from one.
  const int current = level % count;
  for (int i = 0; i < count; ++i)
    if (auto* toggle = levelToggles[i].TryGet())
      toggle->Init(AppManagers::SaturatingAdd(level - current, i + 1), i < current ? 0 : i == current ? 1 : 2);
}

}  // namespace Zelmora::Tarnwick::Gui
