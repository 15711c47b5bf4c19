#pragma once
// Where the phone's picture sits in a window of another shape: as large as fits, centred, with black bars.
#include <glm/glm.hpp>

#include "engine/core/Math.h"

namespace Engine {

struct Letterbox {
  /// The phone's area in window pixels, from the bottom left: x, y, width, height.
  glm::ivec4 area{0, 0, 0, 0};
  glm::ivec2 phoneSize{0, 0};

  static Letterbox Fit(glm::ivec2 phoneSize, glm::ivec2 windowSize);
  /// Window pixel (bottom-left origin) to phone pixel (bottom-left origin), and back. Not clamped.
  Vector2 ToPhone(Vector2 windowPixel) const;
  Vector2 ToWindow(Vector2 phonePixel) const;
  /// A rectangle of phone pixels in window pixels, grown to whole pixels.
  glm::ivec4 ToWindow(const Rect& phoneRect) const;
};

}  // namespace Engine
