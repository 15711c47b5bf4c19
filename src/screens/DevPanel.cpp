/*
 * Wires developer buttons to the game, the saved data and the graphics quality. Init resolves all
 * three before it subscribes any button, because the handlers use them without checking. The level
 * buttons change the stored level first and then open the lobby, while the quality button changes
 * the setting and refreshes its label through ShowQuality.
 */
#include "screens/DevPanel.h"

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/reactive/Streams.h"
#include "engine/ui/Canvas.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/data/SaturatingAdd.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;
using ::Zelmora::GameGraphics::Quality;

void DevPanel::Describe(Engine::TypeBuilder<DevPanel>& type) {
  type.Base<::Zelmora::Gui::GuiController>()
      .Field("closeButton", &DevPanel::closeButton)
      .Field("previousLevelButton", &DevPanel::previousLevelButton)
      .Field("nextLevelButton", &DevPanel::nextLevelButton)
      .Field("addMoneyButton", &DevPanel::addMoneyButton)
      .Field("resetButton", &DevPanel::resetButton)
      .Field("qualityButton", &DevPanel::qualityButton)
      .Field("qualityText", &DevPanel::qualityText);
}

Engine::Task<> DevPanel::Init() {
  co_await GuiController::Init();
  _game = co_await Managers::ResolveAsync<AppManagers::MGame>();
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  // This one comes from the modules container instead of the managers, so its result is converted
  // to a task before it can be awaited here.
  _qm = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::GameGraphics::CQM>());
  co_await Engine::NextFrame();
  if (auto* canvas = GetComponent<Engine::Canvas>()) canvas->SetAdditionalShaderChannels(7);

  closeButton->OnClick.Subscribe([this] { Close(); }).AddTo(ButtonBindings());
  previousLevelButton->OnClick
      .Subscribe([this] {
        // The level loader has no level below the first.
        if (_data->Level.Value() > 0) _data->Level = _data->Level.Value() - 1;
        // Runs even at level 0, where the level stays put and the lobby is simply opened again.
        _game->OpenLobby(false, false).Forget();
      })
      .AddTo(ButtonBindings());
  nextLevelButton->OnClick
      .Subscribe([this] {
        _data->Level = AppManagers::SaturatingAdd(_data->Level.Value(), 1);
        _game->OpenLobby(false, false).Forget();
      })
      .AddTo(ButtonBindings());
  addMoneyButton->OnClick.Subscribe([this] { _data->Money = AppManagers::SaturatingAdd(_data->Money.Value(), 500); })
      .AddTo(ButtonBindings());
  resetButton->OnClick
      .Subscribe([this] {
        // The reset comes before the request to quit.
        _data->ResetData();
        Engine::Application::Current().Quit();
      })
      .AddTo(ButtonBindings());
  ShowQuality();
  qualityButton->OnClick
      .Subscribe([this] {
        // Read at every press, since there may be no manager at that moment; the press then does
        // nothing.
        auto* manager = _qm->QualityManager.Value();
        if (!manager) return;
        // Steps through the enum by number, so the values from Low to Ultra must stay consecutive.
        // One step past Ultra wraps round to Low.
        int next = static_cast<int>(manager->Quality()) + 1;
        if (next > static_cast<int>(Quality::Ultra)) next = static_cast<int>(Quality::Low);
        manager->SetQuality(static_cast<Quality>(next));
        ShowQuality();
      })
      .AddTo(ButtonBindings());
}

// Without a manager or a label the old text stays, so Init can call this before a manager exists.
void DevPanel::ShowQuality() {
  auto* manager = _qm ? _qm->QualityManager.Value() : nullptr;
  if (manager && qualityText) qualityText->SetText(::Zelmora::GameGraphics::QualityName(manager->Quality()));
}

}  // namespace Zelmora::Tarnwick::Gui
