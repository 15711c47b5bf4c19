/*
 * Keeps the template's controls, the managers behind them and the subscriptions that join the two.
 * The controls are filled through the described field names, whereas the managers arrive
 * asynchronously after an enable. Everything that SetUp subscribes goes into one disposable, which
 * ends with the enabled period rather than with the object.
 */
#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/data/MData.h"
#include "game/round/MRateUs.h"

namespace Zelmora::Tarnwick::Gui {

/// The drop-down under the settings button: sound and vibration switches and the way to rate the game.
class SettingsMenu final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SettingsMenu>& type) {
    type.Field("settingsButton", &SettingsMenu::settingsButton)
        .Field("settingsMenu", &SettingsMenu::settingsMenu)
        .Field("soundToggle", &SettingsMenu::soundToggle)
        .Field("vibroToggle", &SettingsMenu::vibroToggle)
        .Field("rateUsButton", &SettingsMenu::rateUsButton);
  }

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Engine::Task<> SetUp();
  void ClickFeedback() const;

  Engine::Ref<Engine::Button> settingsButton;
  Engine::Ref<Engine::SceneObject> settingsMenu;
  Engine::Ref<Engine::Toggle> soundToggle;
  Engine::Ref<Engine::Toggle> vibroToggle;
  Engine::Ref<Engine::Button> rateUsButton;
  Engine::Ref<AppManagers::MData> _data;
  Engine::Ref<AppManagers::MRateUs> _rateUs;
  // True only between the end of SetUp and the next disable or restart of SetUp; ClickFeedback
  // does nothing otherwise.
  bool _isInit = false;
  Engine::CompositeDisposable _lifetimeDisposables;
};

}  // namespace Zelmora::Tarnwick::Gui
