/*
 * Works out a rectangle's size and place by walking up its parents on each call; nothing is
 * cached, so a changed anchor or parent shows in the next read. Place builds the rectangle and its
 * matrix together from the root downwards, and the matrix, corner and hit-test methods all take
 * their answer from it. The offset and size setters turn a wanted edge or size back into the
 * stored _anchoredPosition and _sizeDelta.
 */
#include "engine/ui/RectTransform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace Engine {
namespace {

/// The rectangle transform of the parent, unless this object is a root canvas, which covers the screen.
RectTransform* ParentRect(const RectTransform& rect) {
  auto* canvas = rect.Owner().GetComponent<Canvas>();
  if (canvas && canvas->IsRoot()) return nullptr;
  auto* parent = rect.Owner().Parent();
  return parent ? parent->GetComponent<RectTransform>() : nullptr;
}

}  // namespace

// Each rectangle asks the one above it once: asking twice would double the work with every level of nesting.
Vector2 RectTransform::ParentSize() const {
  if (auto* parent = ParentRect(*this)) {
    const Rect rect = parent->LocalRect();
    return {rect.width, rect.height};
  }
  // Without a parent rectangle the anchors scale zero, so the size is _sizeDelta alone.
  return {0, 0};
}

Rect RectTransform::LocalRect() const {
  if (auto* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->IsRoot()) {
    const Vector2 size = canvas->Size();
    return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  }
  // A parent 400 wide with anchors 0.25 and 0.75 gives 200, and a _sizeDelta of 20 makes it 220.
  // With the pivot at 0.5, x then runs from -110 to 110.
  const Vector2 size = ParentSize() * (_anchorMax - _anchorMin) + _sizeDelta;
  return {-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
}

RectTransform::Placement RectTransform::Place() const {
  auto* parent = ParentRect(*this);
  if (!parent) {  // a root canvas, which is never moved or scaled
    const Rect rect = LocalRect();
    // Moves the bottom-left corner to the origin: at 800 wide with pivot 0.5, rect.x is -400 and
    // the shift is +400.
    return {rect, glm::translate(Matrix4(1.0f), Vector3(-rect.x, -rect.y, 0))};
  }
  const Placement above = parent->Place();
  const Vector2 parentSize(above.rect.width, above.rect.height);
  const Vector2 size = parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
  const Rect rect{-_pivot.x * size.x, -_pivot.y * size.y, size.x, size.y};
  auto& transform = Owner().GetTransform();
  const Vector2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
  // The parent's own space has its origin at the parent's pivot, so the anchor point is counted
  // from its bottom-left corner.
  const Vector2 pivotAt = Vector2(above.rect.x, above.rect.y) + anchor * parentSize + _anchoredPosition;
  const Matrix4 placement =
      above.toCanvas * glm::translate(Matrix4(1.0f), Vector3(pivotAt, 0) + transform.LocalPosition());
  // Applied right to left: scale, rotation, then the move. The pivot is still at the origin for
  // the first two, so they act about it.
  return {rect,
          placement * glm::mat4_cast(transform.LocalRotation()) * glm::scale(Matrix4(1.0f), transform.LocalScale())};
}

Matrix4 RectTransform::ToCanvas() const { return Place().toCanvas; }

std::array<Vector2, 4> RectTransform::CanvasCorners() const {
  const auto [rect, toCanvas] = Place();
  auto at = [&](float x, float y) { return Vector2(toCanvas * Vector4(x, y, 0, 1)); };
  return {at(rect.x, rect.y), at(rect.x + rect.width, rect.y), at(rect.x + rect.width, rect.y + rect.height),
          at(rect.x, rect.y + rect.height)};
}

bool RectTransform::ContainsCanvasPoint(Vector2 point) const {
  const auto [rect, toCanvas] = Place();
  // Taking the point back into the rectangle's own space lets a plain bounds test serve rotated
  // and scaled rectangles too.
  const Vector4 local = glm::inverse(toCanvas) * Vector4(point, 0, 1);
  return rect.Contains({local.x, local.y});
}

Canvas* RectTransform::RootCanvas() const {
  Canvas* root = nullptr;
  // The walk doesn't stop at the first canvas: later finds overwrite earlier ones, so the topmost
  // wins over nested ones.
  for (auto* object = &Owner(); object; object = object->Parent())
    if (auto* canvas = object->GetComponent<Canvas>()) root = canvas;
  return root;
}

Vector2 RectTransform::OffsetMin() const { return _anchoredPosition - _sizeDelta * _pivot; }

Vector2 RectTransform::OffsetMax() const { return _anchoredPosition + _sizeDelta * (Vector2(1, 1) - _pivot); }

void RectTransform::SetOffsetMin(Vector2 value) {
  // Moves one corner and keeps the opposite one. With _sizeDelta 100, pivot 0.5 and position 0,
  // raising the minimum from -50 to -30 gives size 80 and position 10, so OffsetMax stays at 50.
  const Vector2 offset = value - OffsetMin();
  _sizeDelta -= offset;
  _anchoredPosition += offset * (Vector2(1, 1) - _pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
  const Vector2 offset = value - OffsetMax();
  _sizeDelta += offset;
  _anchoredPosition += offset * _pivot;
}

// Solves the size formula for _sizeDelta. The anchored position is untouched, so the rectangle
// grows or shrinks about its pivot.
void RectTransform::SetSize(Vector2 size) { _sizeDelta = size - ParentSize() * (_anchorMax - _anchorMin); }

}  // namespace Engine
