#pragma once
// Lays a carousel's content out: its active children in sibling order, in a line or a grid of fixed cells, and the
// content's length along the scroll axis to fit them. The scroller runs it before it measures, so a view moved
// between siblings is in its new place before anything reads it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::Gui::Carousel {

class CarouselContentLayout final : public Engine::Behaviour {
 public:
  enum class Kind { Horizontal = 0, Vertical = 1, Grid = 2 };
  enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };
  /// Left, right, top, bottom, in canvas units.
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    static void Describe(Engine::TypeBuilder<Padding>& type);
  };

  static void Describe(Engine::TypeBuilder<CarouselContentLayout>& type);

  void Layout();
  /// Cells in one row of a grid that fills rows first, in one column of one that fills columns first.
  int CellsPerLine() const;

  Kind GetKind() const { return _kind; }
  void SetKind(Kind kind) { _kind = kind; }
  const Padding& GetPadding() const { return _padding; }
  void SetPadding(Padding padding) { _padding = padding; }
  Engine::Vector2 Spacing() const { return _spacing; }
  void SetSpacing(Engine::Vector2 spacing) { _spacing = spacing; }
  Engine::Vector2 CellSize() const { return _cellSize; }
  void SetCellSize(Engine::Vector2 size) { _cellSize = size; }
  Constraint GetConstraint() const { return _constraint; }
  int ConstraintCount() const { return _constraintCount; }
  void SetConstraint(Constraint constraint, int count) {
    _constraint = constraint;
    _constraintCount = count;
  }
  /// A grid fills rows first (it scrolls vertically) unless this is false.
  bool FillRowsFirst() const { return _fillRowsFirst; }
  void SetFillRowsFirst(bool value) { _fillRowsFirst = value; }
  /// A line's main axis: true for a horizontal line, or a grid whose columns grow.
  bool GrowsHorizontally() const { return _kind == Kind::Horizontal || (_kind == Kind::Grid && !_fillRowsFirst); }

 private:
  int CellsAcross(float available) const;

  Kind _kind = Kind::Horizontal;
  Padding _padding;
  Engine::Vector2 _spacing{0, 0};
  Engine::Vector2 _cellSize{100, 100};
  Constraint _constraint = Constraint::Flexible;
  int _constraintCount = 2;
  bool _fillRowsFirst = true;
};

}  // namespace Zelmora::Gui::Carousel
