#pragma once
#include "engine/core/Math.h"
#include "engine/graphics/Camera.h"  // Ray

namespace Engine {

/// What pointer events need of the world camera: the ray under a screen point (phone-screen pixels from the bottom
/// left). The camera implements it; a test can fake it.
class ScreenToWorld {
 public:
  virtual ~ScreenToWorld() = default;
  virtual Ray ScreenPointToRay(Vector2 screenPixels) const = 0;
};

}  // namespace Engine
