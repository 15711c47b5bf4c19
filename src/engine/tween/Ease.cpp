/*
 * Computes eased progress with one closed formula per ease. Progress is clamped first, so the
 * formulas see only values between 0 and 1, and a tween's last step lands exactly on its end.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float Back = 1.70158f;

// Four parabolas of equal curvature, each shifted to its own centre and raised by its lowest
// height; neighbours meet at 1. For t = 0.5 the second applies: 0.5 - 0.5455 squared, times
// 7.5625, plus 0.75 is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  return t -= 2.625f / d, n * t * t + 0.984375f;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // The ends bypass the formulas because some miss them: InElastic would give about -0.0005 at 0.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * Pi / 2);
    case Ease::OutSine:
      return std::sin(t * Pi / 2);
    case Ease::InOutSine:
      return -(std::cos(Pi * t) - 1) / 2;
    case Ease::InQuad:
      return t * t;
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      // The second half is the first turned about the midpoint: 0.25 gives 0.125 and 0.75 gives
      // 0.875.
      return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic:
      return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InBack:
      // Negative until t passes Back / (Back + 1), about 0.63.
      return (Back + 1) * t * t * t - Back * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (Back + 1) * u * u * u + Back * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = Back * 1.525f;
      return t < 0.5f ? (std::pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (std::pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * Pi / 3));
    case Ease::OutElastic:
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * Pi / 3)) + 1;
    case Ease::InOutElastic: {
      constexpr float c = 2 * Pi / 4.5f;
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c)) / 2
                      : (std::pow(2.0f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c)) / 2 + 1;
    }
    case Ease::OutBounce:
      return OutBounce(t);
  }
  return t;
}

}  // namespace Engine
