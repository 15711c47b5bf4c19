/*
 * Turns a moment of last play and a rate into a bonus and hands it to the request's callback. The
 * float and double paths share the counted seconds, the threshold and the order of steps:
 * multiply, limit, raise to zero, floor. The contract's subscriptions are made once and replaced
 * at destruction by ones that only log.
 */
#include "foundation/modules/offline/OfflineBonusX.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "foundation/contracts/Container.h"
#include "foundation/contracts/ContractExtension.h"

namespace Kestrine::Common::Modules::OfflineBonus {

void OfflineBonusX::WhenEnabled() {
  if (_contract) return;  // subscribed at the first enable, for the calculator's whole life
  _contract = Extensions::ContractExtension::Get<COfflineBonusX>(this, "");
  _contract->GenerateBonus.Subscribe([this](const COfflineBonusX::Request& request) { GenerateOfflineBonus(request); })
      .AddTo(_lifetimeDisposables);
  _contract->GenerateBonusDouble
      .Subscribe([this](const COfflineBonusX::RequestDouble& request) { GenerateOfflineBonusDouble(request); })
      .AddTo(_lifetimeDisposables);
  // Skipped when Modules::All already resolves to this very contract; otherwise the handle is kept
  // so that WhenDestroyed can take the entry out.
  if (Modules::All().Resolve<COfflineBonusX>() != _contract) _registration = Modules::All().Register(_contract);
}

void OfflineBonusX::WhenDestroyed() {
  // Goes first: these handlers capture this and must not outlive it. The refusing ones added below
  // capture nothing of the calculator.
  _lifetimeDisposables.Clear();
  if (!_contract) return;
  if (Modules::All().Resolve<COfflineBonusX>() == _contract) _registration.Dispose();
  // Whoever kept the contract hears that no one answers it any more; its callback is never called.
  auto refuse = [] { Engine::Logger::Error("[OfflineBonusX]: the calculator is gone; the bonus request is refused"); };
  _contract->GenerateBonus.Subscribe([refuse](const COfflineBonusX::Request&) { refuse(); });
  _contract->GenerateBonusDouble.Subscribe([refuse](const COfflineBonusX::RequestDouble&) { refuse(); });
  // A calculator placed later on the same object makes a contract of its own.
  _contract->Dispose();
}

const OfflineBonusConfig& OfflineBonusX::Config() const {
  static const OfflineBonusConfig defaults;
  return _config ? *_config : defaults;
}

float OfflineBonusX::GetPassedSeconds(float lastPlayTime) const {
  // Written as a negation so that NaN is turned away along with zero and negative moments.
  if (!(lastPlayTime > 0)) return 0;
  float most = Config().maxWaitDays * HoursInDay * SecondsInHour;
  // A moment saved before a reboot can lie ahead of the restarted uptime; the negative difference
  // becomes 0. The default cap is 3 * 24 * 3600 = 259200 seconds. The inner max keeps the upper
  // bound from falling below the lower one, which std::clamp does not allow.
  return std::clamp(COfflineBonusX::GetCurrentTime() - lastPlayTime, 0.0f, std::max(most, 0.0f));
}

void OfflineBonusX::GenerateOfflineBonus(const COfflineBonusX::Request& request) const {
  float seconds = GetPassedSeconds(request.lastPlayTime);
  float bonus = 0;
  // Strictly longer: with the default of 300, exactly 300 seconds pay 0. At 0.5 per second, 301
  // seconds give 150.5, paid as 150, or as 100 under a limit of 100.
  if (seconds > Config().secondsForGenerateBonus) {
    float value = seconds * request.rate;
    if (Config().limitMaxBonusAmount) value = std::min(value, Config().maxBonusAmount);
    // The floor comes after the limit, so a limit of 99.5 pays 99. A negative rate or limit ends
    // as 0.
    bonus = std::floor(std::max(value, 0.0f));
  }
  if (request.callback) request.callback(bonus);
}

void OfflineBonusX::GenerateOfflineBonusDouble(const COfflineBonusX::RequestDouble& request) const {
  // The seconds are still counted in float; only the product and the payment gain double
  // precision.
  double seconds = GetPassedSeconds(request.lastPlayTime);
  double bonus = 0;
  if (seconds > Config().secondsForGenerateBonus) {
    double value = seconds * request.rate;
    if (Config().limitMaxBonusAmount) value = std::min(value, static_cast<double>(Config().maxBonusAmount));
    bonus = std::floor(std::max(value, 0.0));
  }
  if (request.callback) request.callback(bonus);
}

}  // namespace Kestrine::Common::Modules::OfflineBonus
