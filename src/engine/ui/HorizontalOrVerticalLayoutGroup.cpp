/*
 * Measures and places children in a line, handling each axis separately. Every step gets a child's
 * sizes from ChildSizes, so the totals reported by OwnSizes and the cells handed out by SetLayout
 * rest on the same numbers. Along the line sizes add up; across it the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void HorizontalOrVerticalLayoutGroup::Describe(TypeBuilder<HorizontalOrVerticalLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("spacing", &HorizontalOrVerticalLayoutGroup::_spacing)
      .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::_childForceExpandWidth)
      .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::_childForceExpandHeight)
      .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::_childControlWidth)
      .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::_childControlHeight);
}

LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform& child, int axis) const {
  LayoutSizes sizes;
  if (Controls(axis)) {
    sizes = SizesOf(child, axis);
  } else {
    sizes.min = sizes.preferred = SizeAlong(child, axis);
  }
  // Force-expand only raises the weight to at least 1, so a child that asks for more keeps its
  // larger share.
  if (Expands(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

LayoutSizes HorizontalOrVerticalLayoutGroup::OwnSizes(int axis) const {
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  // True when the axis runs across the line: the width of a column or the height of a row.
  const bool across = _vertical != (axis == 1);
  LayoutSizes total{padding, padding, 0};
  const auto children = LayoutChildren();
  for (auto* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    if (across) {
      total.min = std::max(total.min, sizes.min + padding);
      total.preferred = std::max(total.preferred, sizes.preferred + padding);
      total.flexible = std::max(total.flexible, sizes.flexible);
    } else {
      total.min += sizes.min + _spacing;
      total.preferred += sizes.preferred + _spacing;
      total.flexible += sizes.flexible;
    }
  }
  // The loop adds a spacing for each child, but three children have only two gaps, so one is taken
  // back.
  if (!across && !children.empty()) total.min -= _spacing, total.preferred -= _spacing;
  total.preferred = std::max(total.min, total.preferred);
  return total;
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
  const float size = SizeAlong(Rect(), axis);
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  const bool across = _vertical != (axis == 1);
  const float alignment = AlignmentOnAxis(axis);
  const auto children = LayoutChildren();
  if (across) {
    const float inner = size - padding;
    for (auto* child : children) {
      const LayoutSizes sizes = ChildSizes(*child, axis);
      // A flexible child can fill the whole inner size and others stop at their preferred size;
      // neither shrinks below its minimum, even if that overflows the group.
      const float required =
          std::clamp(inner, sizes.min, sizes.flexible > 0 ? std::max(size, sizes.min) : sizes.preferred);
      const float start = StartOffset(axis, required);
      if (Controls(axis))
        SetChildAlongAxis(*child, axis, start, required);
      else
        SetChildAlongAxis(*child, axis, start + (required - SizeAlong(*child, axis)) * alignment);
    }
    return;
  }
  const LayoutSizes total = OwnSizes(axis);
  float position = axis == 0 ? Padding().left : Padding().top;
  // Room beyond the preferred total is split by weight: 100 spare units over weights 1 and 3 give
  // 25 per unit, so 25 and 75. With no weights at all, the block of children is aligned as a whole
  // instead.
  float perFlexible = 0;
  const float surplus = size - total.preferred;
  if (surplus > 0) {
    if (total.flexible == 0)
      position = StartOffset(axis, total.preferred - padding);
    else
      perFlexible = surplus / total.flexible;
  }
  // The same fraction applies to all children: a total minimum of 100, a preferred total of 300
  // and a size of 200 give 0.5, so a child with sizes 40 and 120 gets 80. Below the minimum total
  // it stays 0 and the children overflow.
  float towardsPreferred = 0;
  if (total.min != total.preferred)
    towardsPreferred = std::clamp((size - total.min) / (total.preferred - total.min), 0.0f, 1.0f);
  for (auto* child : children) {
    const LayoutSizes sizes = ChildSizes(*child, axis);
    const float cell = sizes.min + (sizes.preferred - sizes.min) * towardsPreferred + sizes.flexible * perFlexible;
    if (Controls(axis))
      SetChildAlongAxis(*child, axis, position, cell);
    else
      SetChildAlongAxis(*child, axis, position + (cell - SizeAlong(*child, axis)) * alignment);
    // Advances by the cell, not by the child's own size, so an uncontrolled child cannot shift
    // those after it.
    position += cell + _spacing;
  }
}

}  // namespace Engine
