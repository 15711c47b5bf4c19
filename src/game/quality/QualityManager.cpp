/*
 * Picks a graphics quality from the stored preference or a device rating and turns it into an
 * engine level, a frame rate and a table row that consumers read. Enabling publishes the manager
 * through CQM; starting runs InitManager, which reads the quality, applies its row and adds
 * ImageEffects to the quality camera. SetQuality later changes the stored value and the engine
 * level, and tells subscribers.
 */
#include "game/quality/QualityManager.h"

#include <fmt/format.h>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/QualitySettings.h"
#include "engine/graphics/Screen.h"
#include "engine/services/DeviceRating.h"
#include "engine/services/PreferencesStore.h"
#include "foundation/contracts/Container.h"
#include "foundation/logging/ZelmoraLog.h"
#include "game/quality/ImageEffects.h"

namespace Zelmora::GameGraphics {

using Zelmora::Utils::ZelmoraLog;

namespace {
Engine::PreferencesStore& Preferences() { return Engine::Application::Current().Get<Engine::PreferencesStore>(); }
const char* TargetFpsName(TargetFps fps) { return fps == TargetFps::Fps60 ? "Fps60" : "Fps30"; }
}  // namespace

void QualityManager::Describe(Engine::TypeBuilder<QualityManager>& type) {
  type.Field("_lowMaxScores", &QualityManager::_lowMaxScores)
      .Field("_mediumMaxScores", &QualityManager::_mediumMaxScores)
      .Field("_highMaxScores", &QualityManager::_highMaxScores)
      .Field("_qualityCamera", &QualityManager::_qualityCamera)
      .Field("_qualityConfig", &QualityManager::_qualityConfig);
}

void QualityManager::WhenEnabled() {
  _contract = CQM::Get(&Owner(), "");
  // The pointer is set before registration because consumers read it once, right after the
  // contract resolves.
  _contract->QualityManager = this;
  Kestrine::Common::Modules::Modules::All().Register(_contract);
}

// The order matters: applying looks up the row of the quality just read, and ImageEffects comes
// last so that it finds that row in place.
void QualityManager::InitManager() {
  ReadQuality();
  ApplyGraphicSettings();
  ZelmoraLog::Log("Quality level: " + QualityName(_quality));
  if (_qualityCamera) _qualityCamera->AddComponent<ImageEffects>();
}

void QualityManager::ReadQuality() {
  auto stored = Preferences().GetInt(QualityFileName);
  // Valid values are 0 to 3; a stored -1 or 4 takes the rating path and is overwritten.
  if (stored && *stored >= 0 && *stored < static_cast<std::int64_t>(QualityNames.size())) {
    _quality = static_cast<GameGraphics::Quality>(*stored);
  } else {
    // Also a stored value that names no quality: the device is rated again.
    _quality = GetRecommendedQuality();
    Store(_quality);
  }
  // The level is switched before the event because QualityDependent reads the engine level in its
  // handler.
  SwitchEngineLevel(_quality);
  _onQualityChanged.OnNext({});
}

// A score of 0 counts as unrated. The limits are inclusive and tested upwards, so they must
// ascend: with 10, 20 and 30, a score of 20 gives Medium and 31 gives Ultra.
GameGraphics::Quality QualityManager::GetAndroidRecommendedQuality() {
  auto* rating = Engine::Application::Current().Find<Engine::DeviceRating>();
  const float score = rating ? rating->Score() : 0;
  if (score == 0) {
    ZelmoraLog::Log("Can't calculate Device Rating");
    return GameGraphics::Quality::Low;
  }
  ZelmoraLog::Log(fmt::format("Device Rating: {}", score));
  if (score <= _lowMaxScores) return GameGraphics::Quality::Low;
  if (score <= _mediumMaxScores) return GameGraphics::Quality::Medium;
  if (score <= _highMaxScores) return GameGraphics::Quality::High;
  return GameGraphics::Quality::Ultra;
}

// Matching by name lets the engine's levels stand in a different order from the enum.
void QualityManager::SwitchEngineLevel(GameGraphics::Quality quality) {
  auto& levels = Engine::QualitySettings::Current();
  const auto name = QualityName(quality);
  for (std::size_t level = 0; level < levels.Names().size(); ++level)
    if (levels.Names()[level] == name) {
      levels.SetLevel(static_cast<int>(level));
      return;
    }
  ZelmoraLog::LogError("The engine has no quality configuration named \"" + name + "\"");
}

void QualityManager::ApplyGraphicSettings() {
  if (!_table) {
    if (!_qualityConfig) {
      ZelmoraLog::LogError("QualityConfig is not stated");
      return;
    }
    _table = _qualityConfig->qualitySettingsDict;
  }
  // Without a row, the previous row and frame rate stay in force.
  auto* row = _table->Find(_quality);
  if (!row) {
    ZelmoraLog::LogError("QualityConfig has no settings for \"" + QualityName(_quality) + "\"");
    return;
  }
  _currentQualityData = row;
  ZelmoraLog::Log(fmt::format("Target frame rate: {0}", TargetFpsName(row->GeneralTargetFps)));
  auto& levels = Engine::QualitySettings::Current();
  levels.SetTargetFrameRate(static_cast<int>(row->GeneralTargetFps));
  levels.SetVSyncCount(0);
  // A very dense phone screen is drawn at half resolution even where the table says native.
  if (Engine::Screen::Dpi() > 640 && row->GeneralDownsample == GeneralDownsample::Native) {
    // Exactly 640 does not qualify, and a row that already downsamples keeps its own value. The
    // edit goes into this run's table, and the row is looked up again so that the pointer follows
    // the stored entry.
    auto changed = *row;
    changed.GeneralDownsample = GeneralDownsample::Downsample2x2;
    _table->Set(_quality, changed);
    _currentQualityData = _table->Find(_quality);
  }
}

void QualityManager::SetQuality(GameGraphics::Quality quality) {
  _quality = quality;
  Store(quality);
  SwitchEngineLevel(quality);
  _onQualityChanged.OnNext({});
}

// The enum's number is what gets saved, High as 2, so renumbering Quality would change the meaning
// of values already stored.
void QualityManager::Store(GameGraphics::Quality quality) {
  Preferences().SetInt(QualityFileName, static_cast<int>(quality));
  Preferences().Flush();
}

}  // namespace Zelmora::GameGraphics
