/*
 * Shows the rate-us dialog on two commands: one opens it at once, the other first tests the saved
 * level. The handlers use the data, config and GUI references, so they are subscribed after all
 * three are resolved.
 */
#include "game/round/MRateUs.h"

#include "engine/reactive/Streams.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/round/ScreenTypes.h"

namespace Zelmora::Tarnwick::AppManagers {

using Kestrine::Common::ManagersCore::Managers;

Engine::Task<> MRateUs::ManagerInitialization() {
  _data = co_await Managers::ResolveAsync<MData>();
  _config = co_await Managers::ResolveAsync<MConfig>();
  _guiManager = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  RateUs.Subscribe([this] { OnRateUs(); }).AddTo(_lifetimeDisposables);
  RateUsCheck.Subscribe([this] { CheckForRateUs(); }).AddTo(_lifetimeDisposables);
}

void MRateUs::CheckForRateUs() {
  int level = _data->Level.Value();
  // Level 0 needs its own test because its remainder is 0 too. With a frequency of 3 the dialog
  // opens at 3, 6 and 9; MGame sends the check after raising the index, so a win on index 2
  // triggers it.
  if (level > 0 && level % _config->Core().rateUsFrequency == 0) OnRateUs();
}

void MRateUs::OnRateUs() {
  _guiManager->GuiManager.Value()->Show<Gui::RateUsScreen>(::Zelmora::Gui::DisplayMode::DialogHideScreen);
}

}  // namespace Zelmora::Tarnwick::AppManagers
