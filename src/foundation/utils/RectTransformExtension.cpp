/*
 * Reduces each UI rectangle to an axis-aligned one and compares the results. The two checks share
 * the same placement and overlap helpers, while GetWorldRect measures its size from the canvas
 * corners instead.
 */
#include "foundation/utils/RectTransformExtension.h"

#include <array>

#include "engine/ui/RectTransform.h"

namespace Kestrine::Common::Extensions {

namespace {

Engine::Rect Placed(const Engine::RectTransform& rect) {
  auto lowerLeft = rect.CanvasCorners()[0];
  auto local = rect.LocalRect();
  return {lowerLeft.x, lowerLeft.y, local.width, local.height};
}

bool Overlaps(const Engine::Rect& a, const Engine::Rect& b) {
  // Strict comparisons exclude shared edges: a span from 0 to 10 and one starting at 10 do not
  // overlap.
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

}  // namespace

bool RectTransformExtension::CheckOverlap(const Engine::RectTransform& source, const Engine::RectTransform& target) {
  return Overlaps(Placed(source), Placed(target));
}

bool RectTransformExtension::CheckCenterOverlap(const Engine::RectTransform& source,
                                                const Engine::RectTransform& target) {
  // The pivot is the origin of the rectangle's own space; w = 1 lets the matrix apply its
  // translation.
  Engine::Vector2 pivot(source.ToCanvas() * Engine::Vector4(0, 0, 0, 1));
  return Overlaps({pivot.x, pivot.y, 1, 1}, Placed(target));
}

Engine::Rect RectTransformExtension::GetWorldRect(const Engine::RectTransform& rt, Engine::Vector2 scale) {
  auto corners = rt.CanvasCorners();
  // Corner 2 is diagonally opposite corner 0, so the difference spans both axes.
  auto size = (corners[2] - corners[0]) * scale;
  return {corners[0].x, corners[0].y, size.x, size.y};
}

}  // namespace Kestrine::Common::Extensions
