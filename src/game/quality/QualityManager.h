#pragma once
#include <memory>
#include <optional>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "game/quality/CQM.h"
#include "game/quality/IQualityManager.h"
#include "game/quality/QualityConfig.h"

namespace Zelmora::GameGraphics {

/// Chooses the graphics quality once per device by rating it, remembers it under "qualitySettings", and maps it onto
/// the engine's quality level, the frame rate and the resolution the world is drawn at. It publishes itself through
/// CQM when enabled and reads and applies the quality when it starts.
class QualityManager final : public Engine::Behaviour, public IQualityManager {
 public:
  static constexpr const char* SettingsFileName = "graphicsSettings";
  static constexpr const char* QualityFileName = "qualitySettings";

  GameGraphics::Quality Quality() const override { return _quality; }
  const QualityData* CurrentQualityData() const override { return _currentQualityData; }
  void InitManager() override;
  void SetQuality(GameGraphics::Quality quality) override;
  Engine::Observable<Engine::Unit> OnQualityChanged() override { return _onQualityChanged.AsObservable(); }

  /// Rates the device: Low when it cannot be rated, else by the score limits.
  GameGraphics::Quality GetAndroidRecommendedQuality();
  void Dispose() { _lifetimeDisposables.Clear(); }

  void WhenEnabled() override;
  void WhenStarted() override { InitManager(); }

  static void Describe(Engine::TypeBuilder<QualityManager>& type);

 private:
  GameGraphics::Quality GetRecommendedQuality() { return GetAndroidRecommendedQuality(); }
  void ReadQuality();
  void ApplyGraphicSettings();
  /// The engine level named like the quality; an error and no change when there is none.
  static void SwitchEngineLevel(GameGraphics::Quality quality);
  void Store(GameGraphics::Quality quality);

  float _lowMaxScores = 0, _mediumMaxScores = 0, _highMaxScores = 0;
  Engine::Ref<Engine::SceneObject> _qualityCamera;
  Engine::AssetReference<QualityConfig> _qualityConfig;
  GameGraphics::Quality _quality = GameGraphics::Quality::Low;
  /// This run's copy of the table: the density rule may lower a row's resolution.
  std::optional<QualitySettingsDict> _table;
  const QualityData* _currentQualityData = nullptr;
  Engine::Subject<Engine::Unit> _onQualityChanged;
  std::shared_ptr<CQM> _contract;
  Engine::CompositeDisposable _lifetimeDisposables;
};

}  // namespace Zelmora::GameGraphics
