#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a corner. The number of columns is
// fixed, follows from a fixed number of rows, or is as many as fit the width.
#include "engine/core/Math.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
 public:
  static void Describe(TypeBuilder<GridLayoutGroup>& type);

  Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Vector2 size) { _cellSize = size, SetDirty(); }
  Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Vector2 spacing) { _spacing = spacing, SetDirty(); }
  GridConstraint Constraint() const { return _constraint; }
  void SetConstraint(GridConstraint constraint) { _constraint = constraint, SetDirty(); }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraintCount(int count) { _constraintCount = count < 1 ? 1 : count, SetDirty(); }

  LayoutSizes OwnSizes(int axis) const override;
  void SetLayout(int axis) override;

 private:
  /// Columns and rows for the current width and height.
  glm::ivec2 CellCounts(int children) const;

  Vector2 _cellSize{100, 100}, _spacing{0, 0};
  GridCorner _startCorner = GridCorner::UpperLeft;
  GridAxis _startAxis = GridAxis::Horizontal;
  GridConstraint _constraint = GridConstraint::Flexible;
  int _constraintCount = 2;
};

}  // namespace Engine
