/*
 * Turns a vibration kind into a call on the device's vibrator. The saved setting from MData drives
 * VibrationsEnabled, and PlayVibration drops requests while it is false; otherwise it looks the
 * kind up and plays its custom values or the short default tick.
 */
#include "game/feedback/MVibrations.h"

#include "engine/core/Application.h"
#include "engine/services/Vibration.h"
#include "foundation/managers/Managers.h"
#include "game/configs/EnumName.h"
#include "game/data/MData.h"

namespace Zelmora::Tarnwick::AppManagers {

using namespace Configs;

namespace {
/// The configuration's amplitudes are 1..255; the vibrator takes 0..1.
float Amplitude(int strength) { return static_cast<float>(strength) / 255.0f; }
}  // namespace

Engine::Task<> MVibrations::ManagerInitialization() {
  if (!_vibrationsConfig) {
    LogError("[Vibrations] VibrationsConfig is not stated");
    LogError("[Vibrations] Couldn't initialize due to errors");
    AbortRegistration();
    co_return;
  }
  auto data = co_await Kestrine::Common::ManagersCore::Managers::ResolveAsync<MData>();
  data->VibrationEnabled.Subscribe([this](bool enabled) { VibrationsEnabled = enabled; }).AddTo(LifetimeDisposables);
}

void MVibrations::PlayVibration(VibrationsTypes type) {
  if (!VibrationsEnabled.Value()) return;
  auto* entry = _vibrationsConfig->vibrations.Find(type);
  if (!entry) return LogError("[Vibrations] " + EnumName(VibrationsTypesNames, type) + " vibration is missing");
  auto& app = Engine::Application::Current();
  auto& vibrator = app.Get<Engine::Vibration>();
  double now = app.GetTime().GameTime();
  // Custom entries skip the time test. The default tick plays at 10 / 255, about 0.04 of full
  // strength.
  if (entry->useCustom)
    vibrator.Vibrate(entry->duration, Amplitude(entry->strength));
  else if (now - _lastVibrationStartTime > 0.011)
    vibrator.Vibrate(10, Amplitude(10));
  // Recorded for dropped ticks too: with default ticks requested at 1.000, 1.008 and 1.016 s only
  // the first plays, since the third comes 0.008 s after the second.
  _lastVibrationStartTime = now;
  if (_enableLog) Log("[Vibrations] Played " + EnumName(VibrationsTypesNames, type) + " vibration");
}

}  // namespace Zelmora::Tarnwick::AppManagers
