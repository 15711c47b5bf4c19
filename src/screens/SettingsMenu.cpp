/*
 * Each enable starts SetUp as a routine, which resolves the managers and ties the controls to the
 * saved settings in both directions. Disabling hides the menu and drops those subscriptions, so
 * the next enable builds them anew. _isInit keeps click feedback silent until the wiring is
 * complete.
 */
#include "screens/SettingsMenu.h"

#include "foundation/managers/Managers.h"
#include "game/feedback/Sound.h"
#include "game/feedback/Vibrations.h"

namespace Zelmora::Tarnwick::Gui {

using Kestrine::Common::ManagersCore::Managers;

void SettingsMenu::WhenEnabled() { StartRoutine(SetUp()); }

void SettingsMenu::WhenDisabled() {
  _isInit = false;
  if (settingsMenu) settingsMenu->SetActive(false);
  _lifetimeDisposables.Clear();
}

void SettingsMenu::ClickFeedback() const {
  if (!_isInit) return;
  AppManagers::Vibrations::PlayVibration(Configs::VibrationsTypes::UIButtonClick);
  AppManagers::Sound::PlaySound(Configs::SoundTypes::UIButtonClick);
}

Engine::Task<> SettingsMenu::SetUp() {
  // Clearing first prevents doubled handlers when the set-up runs again.
  _lifetimeDisposables.Clear();
  _isInit = false;
  _data = co_await Managers::ResolveAsync<AppManagers::MData>();
  _rateUs = co_await Managers::ResolveAsync<AppManagers::MRateUs>();
  settingsButton->OnClick
      .Subscribe([this] {
        if (settingsMenu) settingsMenu->SetActive(!settingsMenu->ActiveInHierarchy());
      })
      .AddTo(_lifetimeDisposables);
  auto data = _data;
  // Saved values reach the switches before the switches' own handlers are attached below, so
  // showing the stored state does not count as a player's change.
  data->SoundEnabled.Subscribe([this](bool on) { soundToggle->SetIsOn(on); }).AddTo(_lifetimeDisposables);
  data->VibrationEnabled.Subscribe([this](bool on) { vibroToggle->SetIsOn(on); }).AddTo(_lifetimeDisposables);
  soundToggle->OnValueChanged()
      .Subscribe([this, data](bool on) {
        // Stored before the feedback, which therefore runs with the new setting already in place.
        data->SoundEnabled = on;
        ClickFeedback();
      })
      .AddTo(_lifetimeDisposables);
  vibroToggle->OnValueChanged()
      .Subscribe([this, data](bool on) {
        data->VibrationEnabled = on;
        ClickFeedback();
      })
      .AddTo(_lifetimeDisposables);
  rateUsButton->OnClick
      .Subscribe([this] {
        if (settingsMenu) settingsMenu->SetActive(false);
        _rateUs->RateUs.Execute();
        ClickFeedback();
      })
      .AddTo(_lifetimeDisposables);
  // Set last: feedback requested during the set-up returns early.
  _isInit = true;
}

}  // namespace Zelmora::Tarnwick::Gui
