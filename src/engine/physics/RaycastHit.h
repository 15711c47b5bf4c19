#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class Collider;

struct RaycastHit {
  Ref<Collider> collider;
  Vector3 point{0, 0, 0};  // where the ray meets the collider's plane
  float distance = 0;      // along the ray, in units of its direction
};

}  // namespace Engine
