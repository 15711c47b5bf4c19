#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// A collider's outline in world space, flattened onto its own z plane.
struct ColliderShape {
  enum class Kind { Box, Circle } kind = Kind::Box;
  Vector2 center{0, 0};
  Vector2 halfSize{0, 0};  // box
  float radius = 0;        // circle
  float angle = 0;         // radians about z
  float z = 0;
};

}  // namespace Engine
