#pragma once
// The phone screen the game is drawn on: its size in pixels, its density and the part that no notch or rounded
// corner covers. The device sets them before the first frame; pixels run from the bottom left.
#include <glm/glm.hpp>

#include "engine/core/Math.h"

namespace Engine {

class Screen {
 public:
  static int Width() { return Size().x; }
  static int Height() { return Size().y; }
  static glm::ivec2 Size();
  /// Dots per inch.
  static float Dpi();
  /// In pixels from the bottom left; the whole screen unless the device says otherwise.
  static Rect SafeArea();

  /// For devices.
  static void Set(glm::ivec2 size, float dpi, Rect safeArea);
};

}  // namespace Engine
