#pragma once
// The offline bonus calculator: the seconds since a given uptime moment, capped, times a rate, floored, and paid only
// after a minimum absence. It answers requests on its contract in Modules::All while it is enabled.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "foundation/modules/offline/COfflineBonusX.h"
#include "foundation/modules/offline/OfflineBonusConfig.h"

namespace Kestrine::Common::Modules::OfflineBonus {

class OfflineBonusX final : public Engine::Behaviour {
 public:
  static constexpr int HoursInDay = 24;
  static constexpr int SecondsInHour = 3600;

  const OfflineBonusConfig& Config() const { return _config; }
  void SetConfig(const OfflineBonusConfig& config) { _config = config; }

  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  float GetPassedSeconds(float lastPlayTime) const;
  void GenerateOfflineBonus(const COfflineBonusX::Request& request) const;
  void GenerateOfflineBonusDouble(const COfflineBonusX::RequestDouble& request) const;

  OfflineBonusConfig _config;
  std::shared_ptr<COfflineBonusX> _contract;
  Engine::CompositeDisposable _lifetimeDisposables;
};

}  // namespace Kestrine::Common::Modules::OfflineBonus
