/*
 * Converts between canvas units and a rectangle's own space with the matrix from ToCanvas, and
 * builds anchored positions on top of that.
 */
#include "gui/effects/UiSpace.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Effects {

using Engine::Vector2;
using Engine::Vector4;

// The pivot is the origin of the rectangle's own space; w = 1 makes the matrix's translation
// count.
Vector2 CanvasPivot(const Engine::RectTransform& rect) { return Vector2(rect.ToCanvas() * Vector4(0, 0, 0, 1)); }

Vector2 CanvasPosition(const Engine::SceneObject& object) {
  if (auto* rect = object.GetComponent<Engine::RectTransform>()) return CanvasPivot(*rect);
  return Vector2(object.GetTransform().Position());
}

Vector2 CanvasToLocal(const Engine::RectTransform& rect, Vector2 canvasPoint) {
  return Vector2(glm::inverse(rect.ToCanvas()) * Vector4(canvasPoint, 0, 1));
}

Vector2 AnchoredForCanvasPoint(const Engine::RectTransform& rect, Vector2 canvasPoint) {
  auto* parentObject = rect.Owner().Parent();
  auto* parent = parentObject ? parentObject->GetComponent<Engine::RectTransform>() : nullptr;
  if (!parent) return canvasPoint;
  // The pivot sits at parent-local: rect origin + anchor × size + anchored + the transform's local offset.
  const Vector2 local = CanvasToLocal(*parent, canvasPoint);
  const Engine::Rect area = parent->LocalRect();
  // Between split anchors the pivot picks the point: anchors 0 and 1 with pivot 0.5 give 0.5.
  const Vector2 anchor = rect.AnchorMin() + (rect.AnchorMax() - rect.AnchorMin()) * rect.Pivot();
  const Vector2 reference = Vector2(area.x, area.y) + anchor * Vector2(area.width, area.height);
  // Example on x: a parent area from -100, 200 wide, with anchor 0.5 has its reference at 0, so
  // local 30 gives anchored 30.
  return local - reference - Vector2(rect.Owner().GetTransform().LocalPosition());
}

}  // namespace Zelmora::Gui::Effects
