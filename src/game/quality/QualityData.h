#pragma once
#include "engine/assets/TypeBuilder.h"

namespace Zelmora::GameGraphics {

/// How much smaller than the screen the world is drawn.
enum class GeneralDownsample { Native = 0, Downsample2x2 = 1, Downsample4x4 = 2 };
enum class AntiAliasing { None = 1, Multisampling2x = 2, Multisampling4x = 4, Multisampling8x = 8 };
/// The value is the frame rate.
enum class TargetFps { Fps30 = 30, Fps60 = 60 };

/// One row of the quality table.
struct QualityData {
  GameGraphics::GeneralDownsample GeneralDownsample = GameGraphics::GeneralDownsample::Native;
  /// Kept in the table; the engine's anti-aliasing is a level setting.
  GameGraphics::AntiAliasing GeneralAntiAliasing = GameGraphics::AntiAliasing::None;
  GameGraphics::TargetFps GeneralTargetFps = GameGraphics::TargetFps::Fps30;
  bool PostProcessEnabled = true;

  static void Describe(Engine::TypeBuilder<QualityData>& type) {
    type.Field("GeneralDownsample", &QualityData::GeneralDownsample)
        .Field("GeneralAntiAliasing", &QualityData::GeneralAntiAliasing)
        .Field("GeneralTargetFps", &QualityData::GeneralTargetFps)
        .Field("PostProcessEnabled", &QualityData::PostProcessEnabled);
  }
};

}  // namespace Zelmora::GameGraphics
