#pragma once
// The base of the layout groups: it places the active children of its rectangle (those without a layout element that
// ignores layout) inside its padding, aligned by the child alignment, and reports its own minimum, preferred and
// flexible sizes to a group above it. Children are anchored to its top-left corner as it places them.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/RectOffset.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

template <class T>
class TypeBuilder;
class RectTransform;

/// What a layout reads from one element along one axis.
struct LayoutSizes {
  float min = 0, preferred = 0, flexible = 0;
};

class LayoutGroup : public Behaviour {
 public:
  static void Describe(TypeBuilder<LayoutGroup>& type);

  const RectOffset& Padding() const { return _padding; }
  void SetPadding(RectOffset padding) { _padding = padding, SetDirty(); }
  void SetChildAlignment(TextAnchor alignment) { _childAlignment = alignment, SetDirty(); }

  /// The group's own sizes along an axis (0 horizontal, 1 vertical), from its children.
  virtual LayoutSizes OwnSizes(int axis) const = 0;
  /// Places and sizes the children along one axis; horizontal first.
  virtual void SetLayout(int axis) = 0;
  /// Asks for a layout in this frame's Layout stage.
  void SetDirty();

  /// What a group reads from a child along an axis: its layout element, else its layout group, else its text, else 0.
  static LayoutSizes SizesOf(const RectTransform& child, int axis);

  /// Used by the registry: what the layout depended on when it was last made.
  void RememberState() {
    _state = State();
    ++_layouts;
  }
  /// How many times the children have been laid out, so that whoever sizes this rectangle by the group can tell
  /// whether there is anything new to measure.
  int LayoutCount() const { return _layouts; }
  void WhenEnabled() override { SetDirty(); }
  void WhenDisabled() override;
  void EveryLateFrame() override;

 protected:
  RectTransform& Rect() const;
  std::vector<RectTransform*> LayoutChildren() const;
  /// 0, 0.5 or 1 along the axis; vertical counts from the top.
  float AlignmentOnAxis(int axis) const;
  /// Where content of this size (without padding) starts, from the left or the top edge.
  float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
  /// Puts the child `position` from the left (or top) edge; sets its size too when `size` is not negative.
  static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size = -1);
  static float SizeAlong(const RectTransform& rect, int axis);
  /// Whether the children's own sizes, not only their rectangles, feed the layout.
  virtual bool ReadsChildSizes() const { return false; }

 private:
  struct LayoutState {
    std::vector<const void*> children;
    std::vector<float> values;
    friend bool operator==(const LayoutState&, const LayoutState&) = default;
  };
  LayoutState State() const;
  RectOffset _padding;
  TextAnchor _childAlignment = TextAnchor::UpperLeft;
  LayoutState _state;
  int _layouts = 0;
};

}  // namespace Engine
