#pragma once
// The offline bonus calculator: the seconds since a given uptime moment, capped, times a rate, floored, and paid only
// after a minimum absence. It answers requests on its contract in Modules::All from its first enable to its
// destruction, also while it is disabled. Its destruction takes the contract out of Modules::All, so that a calculator
// placed later serves, and a request still raised on the old contract is refused with an error.
#include <memory>

#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "foundation/modules/offline/COfflineBonusX.h"
#include "foundation/modules/offline/OfflineBonusConfig.h"

namespace Kestrine::Common::Modules::OfflineBonus {

class OfflineBonusX final : public Engine::Behaviour {
 public:
  static constexpr int HoursInDay = 24;
  static constexpr int SecondsInHour = 3600;

  /// The configuration set in the editor; without one, a configuration's defaults.
  const OfflineBonusConfig& Config() const;
  void SetConfig(const OfflineBonusConfig& config) {
    _config = {"", std::make_shared<const OfflineBonusConfig>(config)};
  }
  static void Describe(Engine::TypeBuilder<OfflineBonusX>& type) { type.Field("_config", &OfflineBonusX::_config); }

  void WhenEnabled() override;
  void WhenDestroyed() override;

 private:
  float GetPassedSeconds(float lastPlayTime) const;
  void GenerateOfflineBonus(const COfflineBonusX::Request& request) const;
  void GenerateOfflineBonusDouble(const COfflineBonusX::RequestDouble& request) const;

  Engine::AssetReference<OfflineBonusConfig> _config;
  std::shared_ptr<COfflineBonusX> _contract;
  Engine::Disposable _registration;
  Engine::CompositeDisposable _lifetimeDisposables;
};

}  // namespace Kestrine::Common::Modules::OfflineBonus
