/*
 * Gives layout groups their shared work: collecting children, measuring them, aligning the content
 * and writing positions one axis at a time. Changes are found by polling: State takes a snapshot
 * of what the layout depends on, and EveryLateFrame compares it with the one RememberState kept
 * after the last layout, marking the rectangle if they differ. SizesOf asks a nested group for its
 * OwnSizes, so measuring can pass down through groups.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {

void RectOffset::Describe(TypeBuilder<RectOffset>& type) {
  type.Field("left", &RectOffset::left)
      .Field("right", &RectOffset::right)
      .Field("top", &RectOffset::top)
      .Field("bottom", &RectOffset::bottom);
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::_padding).Field("childAlignment", &LayoutGroup::_childAlignment);
}

RectTransform& LayoutGroup::Rect() const {
  auto* rect = Owner().GetComponent<RectTransform>();
  if (!rect) throw std::logic_error("a layout group needs a RectTransform on " + Owner().Name());
  return *rect;
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
  std::vector<RectTransform*> children;
  for (auto& child : Owner().Children()) {
    if (!child->ActiveSelf()) continue;
    auto* rect = child->GetComponent<RectTransform>();
    if (!rect) continue;
    // Only an enabled layout element can take its child out of the layout; a disabled one is
    // disregarded. Children keep their scene order.
    auto* element = child->GetComponent<LayoutElement>();
    if (element && element->Enabled() && element->IgnoreLayout()) continue;
    children.push_back(rect);
  }
  return children;
}

void LayoutGroup::SetDirty() {
  if (auto* rect = Owner().GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// Marks the parent, not this rectangle: a disabled group places nothing, but a group above may now
// read other sizes for it.
void LayoutGroup::WhenDisabled() {
  if (auto* parent = Owner().Parent())
    if (auto* rect = parent->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

float LayoutGroup::SizeAlong(const RectTransform& rect, int axis) {
  const auto area = rect.LocalRect();
  return axis == 0 ? area.width : area.height;
}

// The anchors run three to a row, from the top. Index 5 gives 5 % 3 = 2, so 1 horizontally, and 5
// / 3 = 1, so 0.5 vertically.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int index = static_cast<int>(_childAlignment);
  return axis == 0 ? (index % 3) * 0.5f : (index / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? _padding.Horizontal() : _padding.Vertical());
  // In a width of 200 with padding 10 and 10, content of 100 leaves 80; centred, it starts at 10 +
  // 40 = 50. Content too large makes the surplus negative, so centred content overflows both
  // sides.
  const float surplus = SizeAlong(Rect(), axis) - required;
  return (axis == 0 ? _padding.left : _padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
  Vector2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
  // With both anchors at one point, sizeDelta is the size itself. Only this axis is written,
  // leaving the other for its own pass.
  anchorMin[axis] = anchorMax[axis] = axis == 0 ? 0.0f : 1.0f;
  child.SetAnchorMin(anchorMin);
  child.SetAnchorMax(anchorMax);
  Vector2 sizeDelta = child.SizeDelta();
  if (size >= 0)
    sizeDelta[axis] = size;
  else
    size = sizeDelta[axis];
  child.SetSizeDelta(sizeDelta);
  Vector2 anchored = child.AnchoredPosition();
  // Converts an edge distance to a pivot position. For position 10, size 40 and pivot 0.5, x is 10
  // + 20 = 30, and y is -10 - 20 = -30, since y grows upwards from the top anchor.
  anchored[axis] = axis == 0 ? position + size * child.Pivot().x : -position - size * (1 - child.Pivot().y);
  child.SetAnchoredPosition(anchored);
}

LayoutSizes LayoutGroup::SizesOf(const RectTransform& child, int axis) {
  LayoutSizes sizes;
  auto& object = child.Owner();
  auto* group = object.GetComponent<LayoutGroup>();
  // An active group takes precedence over a text on the same object; a text supplies only a
  // preferred size.
  if (group && group->IsActiveAndEnabled()) {
    sizes = group->OwnSizes(axis);
  } else if (auto* text = object.GetComponent<Text>(); text && text->IsActiveAndEnabled()) {
    sizes.preferred = axis == 0 ? text->PreferredSize().x : text->PreferredSize().y;
  }
  if (auto* element = object.GetComponent<LayoutElement>(); element && element->IsActiveAndEnabled()) {
    if (element->Min(axis) >= 0) sizes.min = element->Min(axis);
    if (element->Preferred(axis) >= 0) sizes.preferred = element->Preferred(axis);
    if (element->Flexible(axis) >= 0) sizes.flexible = element->Flexible(axis);
  }
  // A minimum of 80 with a preferred size of 50 gives 80, so callers can rely on preferred never
  // being below min.
  sizes.preferred = std::max(sizes.min, sizes.preferred);
  return sizes;
}

LayoutGroup::LayoutState LayoutGroup::State() const {
  LayoutState state;
  // Rect would throw here, and this runs in each late-frame step; an empty state stays equal to
  // the initial one.
  if (!Owner().GetComponent<RectTransform>()) return state;
  state.values = {SizeAlong(Rect(), 0), SizeAlong(Rect(), 1)};
  // Child positions are left out, so moving a child does not by itself ask for a layout; changing
  // its size or pivot does.
  for (auto* child : LayoutChildren()) {
    state.children.push_back(child);
    state.values.insert(state.values.end(),
                        {child->Pivot().x, child->Pivot().y, child->SizeDelta().x, child->SizeDelta().y});
    if (!ReadsChildSizes()) continue;
    for (int axis = 0; axis < 2; ++axis) {
      const LayoutSizes sizes = SizesOf(*child, axis);
      state.values.insert(state.values.end(), {sizes.min, sizes.preferred, sizes.flexible});
    }
  }
  return state;
}

void LayoutGroup::EveryLateFrame() {
  // The remembered snapshot is taken after placing, so sizes the group itself wrote do not count
  // as a change.
  if (State() != _state) SetDirty();
}

}  // namespace Engine
