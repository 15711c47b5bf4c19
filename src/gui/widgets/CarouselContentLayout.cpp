/*
 * Places a content's active children from its top-left corner, then resizes the content along its
 * growing axis and leaves the other axis as it was. A line adds up the children's own lengths,
 * while a grid works out row and column from a child's index. CellsAcross serves both Layout and
 * CellsPerLine, so the two agree for the same content size.
 */
#include "gui/widgets/CarouselContentLayout.h"

#include <algorithm>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Carousel {

using Engine::Vector2;

void CarouselContentLayout::Padding::Describe(Engine::TypeBuilder<Padding>& type) {
  type.Field("left", &Padding::left)
      .Field("right", &Padding::right)
      .Field("top", &Padding::top)
      .Field("bottom", &Padding::bottom);
}

void CarouselContentLayout::Describe(Engine::TypeBuilder<CarouselContentLayout>& type) {
  type.Field("kind", &CarouselContentLayout::_kind)
      .Field("padding", &CarouselContentLayout::_padding)
      .Field("spacing", &CarouselContentLayout::_spacing)
      .Field("cellSize", &CarouselContentLayout::_cellSize)
      .Field("constraint", &CarouselContentLayout::_constraint)
      .Field("constraintCount", &CarouselContentLayout::_constraintCount)
      .Field("fillRowsFirst", &CarouselContentLayout::_fillRowsFirst);
}

int CarouselContentLayout::CellsAcross(float available) const {
  // At least 1, because Layout divides by this result.
  if (_constraint != Constraint::Flexible) return std::max(1, _constraintCount);
  const float cell = _fillRowsFirst ? _cellSize.x : _cellSize.y;
  const float gap = _fillRowsFirst ? _spacing.x : _spacing.y;
  // The first cell is counted even if it does not fit; each further one costs a cell plus a gap.
  // With cells of 100, gaps of 10 and 320 available, 210 and 320 fit and 430 does not, giving 3.
  // The small tolerance keeps rounding from losing an exact fit.
  int count = 1;
  while (cell + (count) * (cell + gap) <= available + 1e-3f) ++count;
  return count;
}

int CarouselContentLayout::CellsPerLine() const {
  auto* content = Owner().GetComponent<Engine::RectTransform>();
  if (!content) return 1;
  const Engine::Rect area = content->LocalRect();
  return CellsAcross(_fillRowsFirst ? area.width - _padding.left - _padding.right
                                    : area.height - _padding.top - _padding.bottom);
}

namespace {

/// Puts a child's top-left corner at (x, y) of the content's top-left corner.
void PlaceTopLeft(Engine::RectTransform& child, float x, float y, Vector2 size) {
  child.SetAnchorMin({0, 1});
  child.SetAnchorMax({0, 1});
  child.SetSizeDelta(size);
  const Vector2 pivot = child.Pivot();
  // The anchored position places the pivot, so the corner is shifted by the pivot's share of the
  // size: a 100 by 40 child with a centred pivot, put at (10, -5), gets (60, -25).
  child.SetAnchoredPosition({x + size.x * pivot.x, y - size.y * (1 - pivot.y)});
}

}  // namespace

void CarouselContentLayout::Layout() {
  auto* content = Owner().GetComponent<Engine::RectTransform>();
  if (!content) return;
  std::vector<Engine::RectTransform*> children;
  for (auto& child : Owner().Children())
    if (child->ActiveSelf() && !child->IsDestroyed())
      if (auto* rect = child->GetComponent<Engine::RectTransform>()) children.push_back(rect);
  const Engine::Rect area = content->LocalRect();
  const Vector2 size(area.width, area.height);
  if (_kind == Kind::Horizontal || _kind == Kind::Vertical) {
    const bool horizontal = _kind == Kind::Horizontal;
    float along = horizontal ? _padding.left : _padding.top;
    for (std::size_t i = 0; i < children.size(); ++i) {
      auto& child = *children[i];
      Vector2 childSize(child.LocalRect().width, child.LocalRect().height);
      if (horizontal) {
        childSize.y = size.y - _padding.top - _padding.bottom;  // a line stretches its views across
        PlaceTopLeft(child, along, -_padding.top, childSize);
        along += childSize.x + _spacing.x;
      } else {
        childSize.x = size.x - _padding.left - _padding.right;
        PlaceTopLeft(child, _padding.left, -along, childSize);
        along += childSize.y + _spacing.y;
      }
    }
    // The loop adds a gap after the last child too. Two children of 100 with spacing 5 and padding
    // 10 at both ends reach 220, then 215, and end at 225.
    if (!children.empty()) along -= horizontal ? _spacing.x : _spacing.y;
    along += horizontal ? _padding.right : _padding.bottom;
    content->SetSize(horizontal ? Vector2(along, size.y) : Vector2(size.x, along));
    return;
  }
  const int across =
      CellsAcross(_fillRowsFirst ? size.x - _padding.left - _padding.right : size.y - _padding.top - _padding.bottom);
  for (std::size_t i = 0; i < children.size(); ++i) {
    const int line = static_cast<int>(i) / across, slot = static_cast<int>(i) % across;
    const int column = _fillRowsFirst ? slot : line, row = _fillRowsFirst ? line : slot;
    PlaceTopLeft(*children[i], _padding.left + column * (_cellSize.x + _spacing.x),
                 -_padding.top - row * (_cellSize.y + _spacing.y), _cellSize);
  }
  // Rounds up, so 7 children at 3 per line take 3 lines; no children take none, and the content
  // shrinks to its padding.
  const int lines = (static_cast<int>(children.size()) + across - 1) / across;
  if (_fillRowsFirst) {
    const float height = _padding.top + _padding.bottom + lines * _cellSize.y + std::max(0, lines - 1) * _spacing.y;
    content->SetSize({size.x, height});
  } else {
    const float width = _padding.left + _padding.right + lines * _cellSize.x + std::max(0, lines - 1) * _spacing.x;
    content->SetSize({width, size.y});
  }
}

}  // namespace Zelmora::Gui::Carousel
