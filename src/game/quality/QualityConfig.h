#pragma once
#include "engine/assets/TypeBuilder.h"
#include "game/quality/QualitySettingsDict.h"

namespace Zelmora::GameGraphics {

/// The settings of each graphics quality.
struct QualityConfig {
  QualitySettingsDict qualitySettingsDict;

  static void Describe(Engine::TypeBuilder<QualityConfig>& type) {
    type.Field("qualitySettingsDict", &QualityConfig::qualitySettingsDict);
  }
};

}  // namespace Zelmora::GameGraphics
