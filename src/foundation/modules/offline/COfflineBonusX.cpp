#include "foundation/modules/offline/COfflineBonusX.h"

#include <cmath>

#include "engine/core/Application.h"

namespace Kestrine::Common::Modules::OfflineBonus {

float COfflineBonusX::GetCurrentTime() {
  auto milliseconds = static_cast<float>(Engine::Application::Current().GetClock().UptimeMilliseconds());
  return std::nearbyint(milliseconds / 1000);  // the default rounding mode takes halves to the even neighbour
}

}  // namespace Kestrine::Common::Modules::OfflineBonus
