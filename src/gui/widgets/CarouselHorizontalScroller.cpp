/*
 * Supplies the x-axis half of the scrolling: where content is anchored, how far it overshoots,
 * when a view should change ends, and how the scrollbar mirrors it. The base class calls these
 * overrides and applies what they return, so CalculateOffset relies on bounds the base has just
 * measured. The scrollbar is bound both ways while the scroller is enabled.
 */
#include "gui/widgets/CarouselHorizontalScroller.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"  // Selectable.h needs it complete
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Zelmora::Gui::Carousel {

using Engine::Vector2;

void CarouselHorizontalScroller::Describe(Engine::TypeBuilder<CarouselHorizontalScroller>& type) {
  type.Base<CarouselScroller>()
      .Field("_horizontalScrollbar", &CarouselHorizontalScroller::_horizontalScrollbar)
      .Field("_alignToCenter", &CarouselHorizontalScroller::_alignToCenter);
}

void CarouselHorizontalScroller::AnchorContent() {
  auto* content = Content();
  if (!content) return;
  if (Looped()) return CarouselScroller::AnchorContent();
  content->SetPivot({0, 0.5f});
  if (!_alignToCenter) {
    content->SetAnchorMin({0, 0.5f});
    content->SetAnchorMax({0, 0.5f});
  } else {
    // The anchors stay as they are here; the fitting waits for the end of the frame.
    StartRoutine(FitToView());
  }
}

Engine::Task<> CarouselHorizontalScroller::FitToView() {
  co_await Engine::EndOfFrame();
  // The content is at least as wide as the view, and its layout group's child alignment places a short list in it.
  auto* content = Content();
  auto* element = content ? content->Owner().GetComponent<Engine::LayoutElement>() : nullptr;
  if (!element) co_return;
  // Set before FitContent, which sizes the content from its layout sizes.
  element->SetMinWidth(ViewRect().LocalRect().width);
  FitContent();
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(ViewRect());
}

void CarouselHorizontalScroller::SetScrollbar(Engine::Scrollbar* scrollbar) {
  // Drops the old subscription first, so a replaced scrollbar can no longer move the content.
  // While disabled only the reference is kept, and WhenEnabled passes it back in to bind it.
  _scrollbarBinding.Dispose();
  _horizontalScrollbar = Engine::Ref<Engine::Scrollbar>(scrollbar);
  if (scrollbar && IsActiveAndEnabled())
    _scrollbarBinding = scrollbar->OnValueChanged.Subscribe([this](float value) { SetNormalizedPosition(value, 0); });
}

void CarouselHorizontalScroller::WhenEnabled() {
  CarouselScroller::WhenEnabled();
  SetScrollbar(_horizontalScrollbar.TryGet());
  Engine::LayoutRebuilder::RegisterCanvasElementForLayoutRebuild(*this);
}

void CarouselHorizontalScroller::WhenDisabled() {
  Engine::LayoutRebuilder::UnRegisterCanvasElementForLayoutRebuild(*this);
  _scrollbarBinding.Dispose();
  CarouselScroller::WhenDisabled();
}

Vector2 CarouselHorizontalScroller::GetScrollDelta(Vector2 wheel) {
  // The stronger wheel axis wins, x on a tie, so a plain vertical wheel scrolls sideways: (1, -3)
  // gives -3.
  return {std::abs(wheel.x) >= std::abs(wheel.y) ? wheel.x : wheel.y, 0};
}

Vector2 CarouselHorizontalScroller::CorrectAnchoredPosition(Vector2 position) {
  return {position.x, ContentPosition().y};
}

void CarouselHorizontalScroller::UpdateScrollbars(Vector2 offset) {
  if (!_horizontalScrollbar) return;
  const float content = ContentBounds().size.x;
  // Overshoot shrinks the handle: a view of 400 over content of 1000 gives 0.4, or 0.3 when pulled
  // 100 past an edge.
  _horizontalScrollbar->SetSize(
      content > 0 ? std::clamp((ViewBounds().size.x - std::abs(offset.x)) / content, 0.0f, 1.0f) : 1.0f);
  // Set without notifying, or the subscription would feed the value back into
  // SetNormalizedPosition.
  _horizontalScrollbar->SetValueWithoutNotify(NormalizedOnAxis(0));
}

void CarouselHorizontalScroller::ScrollContentToRect(Engine::RectTransform& rect) {
  auto* content = Content();
  if (!content) return;
  const Engine::Rect area = rect.LocalRect();
  // Moves the content by minus the x of the rect's left edge: width 100, pivot 0.5 and position
  // 350 give -300.
  content->SetAnchoredPosition(
      {rect.Pivot().x * area.width - rect.AnchoredPosition().x, content->AnchoredPosition().y});
}

bool CarouselHorizontalScroller::TrySwap(Vector2 min, Vector2 max, Vector2& size) {
  auto* content = Content();
  if (!content) return false;
  const Engine::Rect area = content->LocalRect();
  // Content that does not exceed the view has no hidden views to bring round.
  if (area.width <= ViewBounds().size.x) return false;
  const Vector2 p = content->AnchoredPosition();
  const float pivot = content->Pivot().x;
  const auto padding = ContentPadding();
  // Both inner edges are in the same anchor-based space as min and max. For width 1000, pivot 0.5,
  // position -350 and no padding, the right edge is 150; a view ending at 200 shows past it, so
  // the forward handler is asked. If it reports 120, the content shifts right by 120.
  const float innerRight = p.x - padding.right + area.width * (1 - pivot);
  const float innerLeft = p.x + padding.left - area.width * pivot;
  if (max.x > innerRight) {
    if (!SwapForwardHandler()) return false;
    auto moved = SwapForwardHandler()();
    if (!moved) return false;
    size = {moved->x, 0};
    return true;
  }
  if (min.x < innerLeft) {
    if (!SwapBackwardHandler()) return false;
    auto moved = SwapBackwardHandler()();
    if (!moved) return false;
    size = {-moved->x, 0};
    return true;
  }
  return false;
}

Vector2 CarouselHorizontalScroller::CalculateOffset(Vector2 delta) {
  if (Movement() == MovementType::Unrestricted) return {0, 0};
  // Tests the bounds as they would be after delta and returns the correction still needed. With a
  // view of 0 to 400 and content of 0 to 1000, a delta of 50 gives -50 and a delta of -650 gives
  // 50. UpdateBounds never leaves content smaller than the view, so at most one edge can be open.
  const float contentMin = ContentBounds().Min().x + delta.x, contentMax = ContentBounds().Max().x + delta.x;
  const float viewMin = ViewBounds().Min().x, viewMax = ViewBounds().Max().x;
  if (contentMin > viewMin) return {viewMin - contentMin, 0};
  if (contentMax < viewMax) return {viewMax - contentMax, 0};
  return {0, 0};
}

}  // namespace Zelmora::Gui::Carousel
