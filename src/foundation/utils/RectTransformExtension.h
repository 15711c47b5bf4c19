#pragma once
// Overlap tests of UI rectangles in canvas units, each rectangle placed at its lower-left corner.
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
}

namespace Kestrine::Common::Extensions {

class RectTransformExtension {
 public:
  /// The two rectangles, each at its lower-left corner with its own unscaled size, overlap (touching is not).
  static bool CheckOverlap(const Engine::RectTransform& source, const Engine::RectTransform& target);
  /// A 1 by 1 rectangle at `source`'s pivot against `target`'s rectangle.
  static bool CheckCenterOverlap(const Engine::RectTransform& source, const Engine::RectTransform& target);
  /// From the lower-left corner, sized by the corners' span times `scale` on each axis.
  static Engine::Rect GetWorldRect(const Engine::RectTransform& rt, Engine::Vector2 scale);
};

}  // namespace Kestrine::Common::Extensions
