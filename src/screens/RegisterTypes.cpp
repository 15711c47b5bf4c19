/*
 * Maps the screens and the small behaviours to their template names in one pass over the registry,
 * then hands the same registry to the developer tools' registration. A component missing from both
 * lists cannot be found by name when a template asks for it, so a new screen needs its line here.
 */
#include "screens/RegisterTypes.h"

#include "screens/RegisterDevToolsTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "screens/FailScreen.h"
#include "screens/GameScreen.h"
#include "screens/LevelToggle.h"
#include "screens/LobbyScreen.h"
#include "screens/LocalizedText.h"
#include "screens/ModalClick.h"
#include "screens/RateUsScreen.h"
#include "screens/SettingsMenu.h"
#include "screens/SpecialButton.h"
#include "screens/Spin.h"
#include "screens/SwitchLook.h"
#include "screens/TopPanel.h"
#include "screens/WinScreen.h"

namespace Screens {

using namespace Zelmora::Tarnwick;
using namespace Zelmora::Tarnwick::Gui;

void RegisterTypes(Engine::TypeRegistry& registry) {
  registry.Add<SpecialButton>("Zelmora.Tarnwick.Gui.SpecialButton");
  registry.Add<LevelToggle>("Zelmora.Tarnwick.Gui.LevelToggle");
  registry.Add<LobbyScreen>("Zelmora.Tarnwick.Gui.LobbyScreen");
  registry.Add<GameScreen>("Zelmora.Tarnwick.Gui.GameScreen");
  registry.Add<WinScreen>("Zelmora.Tarnwick.Gui.WinScreen");
  registry.Add<FailScreen>("Zelmora.Tarnwick.Gui.FailScreen");
  registry.Add<RateUsScreen>("Zelmora.Tarnwick.Gui.RateUsScreen");
  registry.Add<SettingsMenu>("Zelmora.Tarnwick.Gui.SettingsMenu");
  // The string has no Gui part, unlike its neighbours, and templates must spell it the same way.
  registry.Add<TopPanel>("Zelmora.Tarnwick.TopPanel");
  registry.Add<LocalizedText>("Zelmora.Tarnwick.Gui.LocalizedText");
  registry.Add<SwitchLook>("Zelmora.Tarnwick.Gui.SwitchLook");
  registry.Add<Spin>("Zelmora.Tarnwick.Gui.Spin");
  registry.Add<ModalClick>("Zelmora.Tarnwick.Gui.ModalClick");
  // The collection screen and the upgrade button are registered through this call too, so it
  // matters to more than the cheats.
  RegisterDevToolsTypes(registry);
}

}  // namespace Screens
