#include "foundation/modules/offline/OfflineBonusX.h"

#include <algorithm>
#include <cmath>

#include "foundation/contracts/Container.h"
#include "foundation/contracts/ContractExtension.h"

namespace Kestrine::Common::Modules::OfflineBonus {

void OfflineBonusX::WhenEnabled() {
  _contract = Extensions::ContractExtension::Get<COfflineBonusX>(this, "");
  _contract->GenerateBonus.Subscribe([this](const COfflineBonusX::Request& request) { GenerateOfflineBonus(request); })
      .AddTo(_lifetimeDisposables);
  _contract->GenerateBonusDouble
      .Subscribe([this](const COfflineBonusX::RequestDouble& request) { GenerateOfflineBonusDouble(request); })
      .AddTo(_lifetimeDisposables);
  // The registration stays for the run; an enable after a disable finds it in place.
  if (Modules::All().Resolve<COfflineBonusX>() != _contract) Modules::All().Register(_contract);
}

void OfflineBonusX::WhenDisabled() {
  // Without this, each enable would add a second answer to every request.
  _lifetimeDisposables.Clear();
}

float OfflineBonusX::GetPassedSeconds(float lastPlayTime) const {
  if (!(lastPlayTime > 0)) return 0;
  float most = _config.maxWaitDays * HoursInDay * SecondsInHour;
  return std::clamp(COfflineBonusX::GetCurrentTime() - lastPlayTime, 0.0f, std::max(most, 0.0f));
}

void OfflineBonusX::GenerateOfflineBonus(const COfflineBonusX::Request& request) const {
  float seconds = GetPassedSeconds(request.lastPlayTime);
  float bonus = 0;
  if (seconds > _config.secondsForGenerateBonus) {
    float value = seconds * request.rate;
    if (_config.limitMaxBonusAmount) value = std::min(value, _config.maxBonusAmount);
    bonus = std::floor(std::max(value, 0.0f));
  }
  if (request.callback) request.callback(bonus);
}

void OfflineBonusX::GenerateOfflineBonusDouble(const COfflineBonusX::RequestDouble& request) const {
  double seconds = GetPassedSeconds(request.lastPlayTime);
  double bonus = 0;
  if (seconds > _config.secondsForGenerateBonus) {
    double value = seconds * request.rate;
    if (_config.limitMaxBonusAmount) value = std::min(value, static_cast<double>(_config.maxBonusAmount));
    bonus = std::floor(std::max(value, 0.0));
  }
  if (request.callback) request.callback(bonus);
}

}  // namespace Kestrine::Common::Modules::OfflineBonus
