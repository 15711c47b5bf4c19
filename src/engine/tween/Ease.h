#pragma once
// The easing functions a casual UI needs. Each maps progress 0..1 to eased progress; 0 and 1 map to exactly 0 and 1.
// Back and elastic overshoot in between.

namespace Engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  OutBounce,
};

/// The ease a tween gets unless told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float EaseValue(Ease ease, float t);

}  // namespace Engine
