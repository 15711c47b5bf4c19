/*
 * Keeps the contract once it resolves and raises a float request on it; the answer comes back
 * through a static function, so the callback holds no pointer to this object.
 */
#include "foundation/modules/offline/OfflineBonusExample.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "foundation/contracts/Container.h"

namespace Kestrine::Common::Modules::OfflineBonus {

void OfflineBonusExample::WhenEnabled() {
  Modules::All()
      .ResolveAsync<COfflineBonusX>()
      .Subscribe([this](const std::shared_ptr<COfflineBonusX>& contract) { _offlineBonus = contract; })
      .AddTo(_disposables);
}

void OfflineBonusExample::GenerateBonus() {
  if (!_offlineBonus) {
    Engine::Logger::Warning("GenerateBonus controller not initialized.");
    return;
  }
  // Until uptime passes 10000 seconds this moment is zero or negative, and the calculator then
  // answers 0.
  _offlineBonus->GenerateBonus.Execute({COfflineBonusX::GetCurrentTime() - 10000, 3.275f, &OnGeneratedBonus});
}

void OfflineBonusExample::OnGeneratedBonus(float bonus) {
  Engine::Logger::Info("GENERATED BONUS: " + fmt::format("{}", bonus));
}

}  // namespace Kestrine::Common::Modules::OfflineBonus
