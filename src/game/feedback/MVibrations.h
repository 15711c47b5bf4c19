#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/managers/Manager.h"
#include "game/configs/VibrationsConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

/// Plays the configured vibrations, following the player's vibration setting.
class MVibrations final : public Kestrine::Common::ManagersCore::Manager<MVibrations> {
 public:
  Engine::ReactiveProperty<bool> VibrationsEnabled{false};

  /// A custom vibration as configured; otherwise a 10 ms tick, dropped when the previous request came at most
  /// 0.011 s of game time before.
  void PlayVibration(Configs::VibrationsTypes type);

  static void Describe(Engine::TypeBuilder<MVibrations>& type) {
    type.Field("_vibrationsConfig", &MVibrations::_vibrationsConfig).Field("_enableLog", &MVibrations::_enableLog);
  }

 protected:
  Engine::Task<> ManagerInitialization() override;
  void OnManagerDisable() override {}

 private:
  Engine::AssetReference<Configs::VibrationsConfig> _vibrationsConfig;
  bool _enableLog = false;
  double _lastVibrationStartTime = 0;
};

}  // namespace Zelmora::Tarnwick::AppManagers
