#pragma once
#include "engine/reactive/Observable.h"
#include "game/quality/Quality.h"
#include "game/quality/QualityData.h"

namespace Zelmora::GameGraphics {

/// The graphics quality as its consumers see it, through the contract CQM.
class IQualityManager {
 public:
  virtual ~IQualityManager() = default;
  virtual GameGraphics::Quality Quality() const = 0;
  /// The table row of the quality that was applied; nullptr until then.
  virtual const QualityData* CurrentQualityData() const = 0;
  /// Reads the stored quality (rating the device when there is none) and applies it.
  virtual void InitManager() = 0;
  /// Stores the quality and switches the engine's level; the table row and frame rate stay as they were applied.
  virtual void SetQuality(GameGraphics::Quality quality) = 0;
  /// Raised after the quality was read or changed; subscribing adds a listener, disposing removes it.
  virtual Engine::Observable<Engine::Unit> OnQualityChanged() = 0;
};

}  // namespace Zelmora::GameGraphics
