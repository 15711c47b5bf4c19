#pragma once
#include "engine/core/Math.h"
#include "engine/input/TouchPhase.h"

namespace Engine {

/// One finger on the screen this frame, in phone-screen pixels from the bottom left.
struct Touch {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 deltaPosition{0, 0};  // since the last frame
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace Engine
