/*
 * Measures and places children in equal cells, one axis at a time. CellCounts derives columns and
 * rows from the constraint or from the group's current size; OwnSizes turns such counts into the
 * sizes the group asks for, and SetLayout turns them into positions. Since the height asked for
 * may depend on how many columns fit, the width has to be settled before axis 1 is measured.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {
// Rounds up for a non-negative a and a positive b: 7 children in lines of 3 give (7 + 2) / 3 = 3
// lines.
int CeilDiv(int a, int b) { return (a + b - 1) / b; }
}  // namespace

void GridLayoutGroup::Describe(TypeBuilder<GridLayoutGroup>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayoutGroup::_cellSize)
      .Field("spacing", &GridLayoutGroup::_spacing)
      .Field("startCorner", &GridLayoutGroup::_startCorner)
      .Field("startAxis", &GridLayoutGroup::_startAxis)
      .Field("constraint", &GridLayoutGroup::_constraint)
      .Field("constraintCount", &GridLayoutGroup::_constraintCount);
}

glm::ivec2 GridLayoutGroup::CellCounts(int children) const {
  const int count = std::max(1, _constraintCount);
  if (_constraint == GridConstraint::FixedColumnCount) return {count, CeilDiv(std::max(children, 1), count)};
  if (_constraint == GridConstraint::FixedRowCount) return {CeilDiv(std::max(children, 1), count), count};
  // An axis whose step is not positive keeps this value, meaning no limit; callers cap it by the
  // number of children.
  glm::ivec2 cells{INT_MAX, INT_MAX};
  const float padding[2] = {Padding().Horizontal(), Padding().Vertical()};
  for (int axis = 0; axis < 2; ++axis) {
    const float step = _cellSize[axis] + _spacing[axis];
    // The last cell has no gap after it, so one spacing is added to the room before dividing: 320
    // wide with cells of 100 and spacing 10 gives 330 / 110 = 3. The small extra term keeps
    // rounding from losing a cell that fits exactly.
    if (step > 0)  // cells far smaller than the group may fit more of them than an int counts
      cells[axis] = static_cast<int>(
          std::clamp(std::floor((SizeAlong(Rect(), axis) - padding[axis] + _spacing[axis] + 0.001f) / step), 1.0f,
                     LargestWholeFloat));
  }
  return cells;
}

// With a flexible constraint the minimum width is one column and the preferred width aims at a
// square grid: 10 children ask for 4 columns.
LayoutSizes GridLayoutGroup::OwnSizes(int axis) const {
  const int children = static_cast<int>(LayoutChildren().size());
  int minCells = 1, preferredCells = 1;
  if (axis == 0) {
    if (_constraint == GridConstraint::FixedColumnCount)
      minCells = preferredCells = std::max(1, _constraintCount);
    else if (_constraint == GridConstraint::FixedRowCount)
      minCells = preferredCells = CeilDiv(std::max(children, 1), std::max(1, _constraintCount));
    else
      preferredCells = std::max(1, static_cast<int>(std::ceil(std::sqrt(static_cast<float>(children)))));
  } else {
    const int columns = std::min(CellCounts(children).x, std::max(children, 1));
    minCells = preferredCells = _constraint == GridConstraint::FixedRowCount ? std::max(1, _constraintCount)
                                                                             : CeilDiv(std::max(children, 1), columns);
  }
  const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
  const auto size = [&](int cells) { return padding + _cellSize[axis] * cells + _spacing[axis] * (cells - 1); };
  return {size(minCells), size(preferredCells), 0};
}

void GridLayoutGroup::SetLayout(int axis) {
  const auto children = LayoutChildren();
  const int n = static_cast<int>(children.size());
  if (n == 0) return;
  const glm::ivec2 cells = CellCounts(n);
  int perLine, columns, rows;
  if (_startAxis == GridAxis::Horizontal) {
    perLine = std::max(1, std::min(cells.x, n));
    columns = perLine;
    rows = std::clamp(cells.y, 1, CeilDiv(n, perLine));
  } else {
    perLine = std::max(1, std::min(cells.y, n));
    rows = perLine;
    columns = std::clamp(cells.x, 1, CeilDiv(n, perLine));
  }
  const int lines[2] = {columns, rows};
  const float required = lines[axis] * _cellSize[axis] + (lines[axis] - 1) * _spacing[axis];
  const float start = StartOffset(axis, required);
  const int corner = static_cast<int>(_startCorner);
  // The corner's value encodes both directions: odd values are on the right, and 2 and 3 are at
  // the bottom.
  const bool flipped = axis == 0 ? corner % 2 == 1 : corner / 2 == 1;
  for (int i = 0; i < n; ++i) {
    // Traced with 3 per line along the horizontal axis: child 3 has along 0 and across 1, so it
    // opens the second row; starting from a right-hand corner its column becomes 3 - 1 - 0 = 2.
    const int along = i % perLine, across = i / perLine;
    int index = (_startAxis == GridAxis::Horizontal) == (axis == 0) ? along : across;
    if (flipped) index = lines[axis] - 1 - index;
    SetChildAlongAxis(*children[i], axis, start + (_cellSize[axis] + _spacing[axis]) * index, _cellSize[axis]);
  }
}

}  // namespace Engine
