#pragma once
// A rectangle placed in its parent's rectangle by anchors (fractions of the parent, from the bottom left), a pivot
// (fraction of its own size) and an offset. Units are canvas units: screen pixels divided by the canvas's scale.
// The object's Transform adds its local position, rotation and scale about the pivot, so tweens of those work on UI
// too. Sibling order is the scene object's. Everything is computed on read.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Engine {

class Canvas;

template <class T>
class TypeBuilder;

class RectTransform final : public Component {
 public:
  static void Describe(TypeBuilder<RectTransform>& type);
  Vector2 AnchorMin() const { return _anchorMin; }
  void SetAnchorMin(Vector2 value) { _anchorMin = value; }
  Vector2 AnchorMax() const { return _anchorMax; }
  void SetAnchorMax(Vector2 value) { _anchorMax = value; }
  Vector2 Pivot() const { return _pivot; }
  void SetPivot(Vector2 value) { _pivot = value; }
  /// The pivot's offset from the point of the anchors that the pivot names.
  Vector2 AnchoredPosition() const { return _anchoredPosition; }
  void SetAnchoredPosition(Vector2 value) { _anchoredPosition = value; }
  /// Size minus the size that the anchors span.
  Vector2 SizeDelta() const { return _sizeDelta; }
  void SetSizeDelta(Vector2 value) { _sizeDelta = value; }
  /// The edges' distances from the anchors: min is the bottom-left corner's, max the top-right's.
  Vector2 OffsetMin() const;
  Vector2 OffsetMax() const;
  void SetOffsetMin(Vector2 value);
  void SetOffsetMax(Vector2 value);
  /// Sets the size the rectangle has, whatever its anchors.
  void SetSize(Vector2 size);

  /// The rectangle in its own space, the pivot at the origin.
  Rect LocalRect() const;
  /// From this rectangle's own space to its canvas's space (canvas units, root canvas at the origin).
  Matrix4 ToCanvas() const;
  /// The rectangle's corners in canvas units: bottom-left, bottom-right, top-right, top-left.
  std::array<Vector2, 4> CanvasCorners() const;
  /// Whether a point in canvas units lies inside.
  bool ContainsCanvasPoint(Vector2 point) const;
  /// The root canvas above (or on) this object, or nullptr.
  Canvas* RootCanvas() const;

 private:
  struct Placement {
    Rect rect;         // LocalRect()
    Matrix4 toCanvas;  // ToCanvas()
  };
  /// Both at once, in one walk up the rectangles above.
  Placement Place() const;
  Vector2 ParentSize() const;
  Vector2 _anchorMin{0.5f, 0.5f}, _anchorMax{0.5f, 0.5f}, _pivot{0.5f, 0.5f};
  Vector2 _anchoredPosition{0, 0}, _sizeDelta{100, 100};
};

}  // namespace Engine
