/*
 * Keeps the bar's texts and buttons in step with the stored data and with the screens that open.
 * Init resolves the managers, then subscribes to the level, the money, the restart click and the
 * GUI stack; after that the work happens in those callbacks. OnStackChanged reads _config, so its
 * subscription has to come after the managers are resolved.
 */
#include "screens/TopPanel.h"

#include <string>

#include "engine/reactive/Streams.h"
#include "engine/ui/LayoutRebuilder.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/configs/CoreConfig.h"
#include "game/data/SaturatingAdd.h"
#include "gui/manager/GuiType.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LobbyScreen.h"
#include "screens/WinScreen.h"

namespace Zelmora::Tarnwick {

using Kestrine::Common::ManagersCore::Managers;
using ::Zelmora::Gui::GuiType;

void TopPanel::Describe(Engine::TypeBuilder<TopPanel>& type) {
  type.Base<::Zelmora::Gui::GuiController>()
      .Field("_settings", &TopPanel::_settings)
      .Field("_levelNumText", &TopPanel::_levelNumText)
      .Field("_moneyText", &TopPanel::_moneyText)
      .Field("_levelProgressBar", &TopPanel::_levelProgressBar)
      .Field("_levelProgressFill", &TopPanel::_levelProgressFill)
      .Field("_levelProgressText", &TopPanel::_levelProgressText)
      .Field("_restartButton", &TopPanel::_restartButton);
}

Engine::Task<> TopPanel::Init() {
  _gui = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
  _config = co_await Managers::ResolveAsync<AppManagers::MConfig>();
  _world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
  // Levels are stored from 0 and shown from 1: a stored 0 reads "LEVEL 1" in both texts.
  _data->Level
      .Subscribe([this](int level) {
        const auto line = "LEVEL " + std::to_string(AppManagers::SaturatingAdd(level, 1));
        if (_levelNumText) _levelNumText->SetText(line);
        if (_levelProgressText) _levelProgressText->SetText(line);
      })
      .AddTo(LifetimeDisposables());
  _data->Money
      .Subscribe([this](int money) {
        if (!_moneyText) return;
        _moneyText->SetText(std::to_string(money));
        // The rebuild has to follow SetText, since it is the new number's width that the layout
        // must fit: going from 999 to 1000 adds a digit.
        if (auto* rect = _moneyText->GetComponent<Engine::RectTransform>())
          Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
      })
      .AddTo(LifetimeDisposables());
  // The click handler captures these two references instead of the panel. It hides the button
  // after a click, and OnStackChanged decides when it shows again.
  Engine::Ref<AppManagers::MGame> game = _game;
  Engine::Ref<Gui::SpecialButton> restart = _restartButton;
  _restartButton->OnClick
      .Subscribe([game, restart] {
        game->OpenLobby(true, false).Forget();
        if (restart) restart->Owner().SetActive(false);
      })
      .AddTo(ButtonBindings());
  // A repeated Init replaces the stack subscription instead of adding a second one.
  _stackChanges.Dispose();
  _stackChanges = _gui->GuiManager.Value()->OnGuiStackChanged().Subscribe(
      [this](::Zelmora::Gui::GuiStackChange change) { OnStackChanged(change.Controller, change.Opened); });
}

void TopPanel::OnStackChanged(::Zelmora::Gui::GuiControllerBase* gui, bool opened) {
  // Closings are ignored, so the bar keeps its look until one of the screens below opens.
  if (!opened || !gui) return;
  auto show = [](auto& ref, bool visible) {
    if (ref) ref->Owner().SetActive(visible);
  };
  // The match is on the exact type, so a class derived from LobbyScreen would not count. A
  // controller that matches no branch leaves both controls as they are.
  if (GuiType::Of<Gui::LobbyScreen>().IsExactly(*gui)) {
    show(_settings, true);
    show(_restartButton, false);
  } else if (GuiType::Of<Gui::GameScreen>().IsExactly(*gui)) {
    show(_settings, false);
    show(_restartButton, _config->Core().ShowRestartOnGameScreen());
  } else if (GuiType::Of<Gui::WinScreen>().IsExactly(*gui) || GuiType::Of<Gui::FailScreen>().IsExactly(*gui)) {
    show(_settings, false);
    show(_restartButton, false);
  }
}

// The stack callback captures this and is not among the lifetime bindings, so it is ended here by
// hand.
void TopPanel::Dispose() {
  GuiController::Dispose();
  _stackChanges.Dispose();
}

}  // namespace Zelmora::Tarnwick
