#pragma once
// Children in a row or a column, `spacing` apart. Along the axis each child gets its minimum size, more towards its
// preferred size as room allows, and a share of what is left by its flexible weight; across, the inner size, capped at
// its preferred size unless it is flexible. Without control of child size a child keeps its size and sits in that
// cell by the child alignment; force-expand makes every child flexible.
#include "engine/ui/LayoutGroup.h"

namespace Engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type);

  float Spacing() const { return _spacing; }
  void SetSpacing(float spacing) { _spacing = spacing, SetDirty(); }
  void SetChildForceExpandWidth(bool on) { _childForceExpandWidth = on, SetDirty(); }
  void SetChildForceExpandHeight(bool on) { _childForceExpandHeight = on, SetDirty(); }
  void SetChildControlWidth(bool on) { _childControlWidth = on, SetDirty(); }

  LayoutSizes OwnSizes(int axis) const override;
  void SetLayout(int axis) override;

 protected:
  explicit HorizontalOrVerticalLayoutGroup(bool vertical) : _vertical(vertical) {}
  bool ReadsChildSizes() const override { return _childControlWidth || _childControlHeight; }

 private:
  LayoutSizes ChildSizes(const RectTransform& child, int axis) const;
  bool Controls(int axis) const { return axis == 0 ? _childControlWidth : _childControlHeight; }
  bool Expands(int axis) const { return axis == 0 ? _childForceExpandWidth : _childForceExpandHeight; }

  bool _vertical;
  float _spacing = 0;
  bool _childForceExpandWidth = true, _childForceExpandHeight = true;
  bool _childControlWidth = false, _childControlHeight = false;
};

}  // namespace Engine
