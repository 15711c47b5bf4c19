#pragma once
#include "engine/input/Touch.h"

namespace Engine {

/// Implemented by behaviours that react to a finger on their object's collider. Down comes to the frontmost collider
/// under the finger; up comes to the collider the press began on, wherever the finger is then.
class PointerTarget {
 public:
  virtual ~PointerTarget() = default;
  virtual void OnPointerDown(const Touch&) {}
  virtual void OnPointerUp(const Touch&) {}
};

}  // namespace Engine
