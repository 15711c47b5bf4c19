/*
 * Answers the base scroller's questions for the y axis: how far the content has left the view,
 * when an item may be recycled and by what signed height, and where a wheel turn or target
 * rectangle leads. The scrollbar works both ways: its change event sets the normalized position,
 * and UpdateScrollbars writes the measured size and position back. The subscription is held only
 * while the component is enabled.
 */
#include "gui/widgets/CarouselVerticalScroller.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Graphic.h"  // Selectable.h needs it complete
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Zelmora::Gui::Carousel {

using Engine::Vector2;

void CarouselVerticalScroller::Describe(Engine::TypeBuilder<CarouselVerticalScroller>& type) {
  type.Base<CarouselScroller>().Field("_verticalScrollbar", &CarouselVerticalScroller::_verticalScrollbar);
}

void CarouselVerticalScroller::AnchorContent() {
  auto* content = Content();
  if (!content) return;
  if (Looped()) return CarouselScroller::AnchorContent();
  // A pivot on the top edge keeps that edge in place when the content's length changes, so growth
  // goes downwards.
  content->SetPivot({0.5f, 1});
  content->SetAnchorMin({0.5f, 1});
  content->SetAnchorMax({0.5f, 1});
}

void CarouselVerticalScroller::SetScrollbar(Engine::Scrollbar* scrollbar) {
  // The old binding goes first, so a repeated call never leaves two subscriptions. While disabled,
  // the scrollbar is only stored, and WhenEnabled passes it in again to subscribe.
  _scrollbarBinding.Dispose();
  _verticalScrollbar = Engine::Ref<Engine::Scrollbar>(scrollbar);
  if (scrollbar && IsActiveAndEnabled())
    _scrollbarBinding = scrollbar->OnValueChanged.Subscribe([this](float value) { SetNormalizedPosition(value, 1); });
}

void CarouselVerticalScroller::WhenEnabled() {
  CarouselScroller::WhenEnabled();
  SetScrollbar(_verticalScrollbar.TryGet());
  Engine::LayoutRebuilder::RegisterCanvasElementForLayoutRebuild(*this);
}

void CarouselVerticalScroller::WhenDisabled() {
  Engine::LayoutRebuilder::UnRegisterCanvasElementForLayoutRebuild(*this);
  _scrollbarBinding.Dispose();
  CarouselScroller::WhenDisabled();
}

Vector2 CarouselVerticalScroller::GetScrollDelta(Vector2 wheel) {
  // The stronger wheel axis wins with its sign, so a sideways wheel scrolls too: (3, -2) gives 3.
  // A tie goes to y.
  return {0, std::abs(wheel.x) > std::abs(wheel.y) ? wheel.x : wheel.y};
}

Vector2 CarouselVerticalScroller::CorrectAnchoredPosition(Vector2 position) {
  return {ContentPosition().x, position.y};
}

void CarouselVerticalScroller::UpdateScrollbars(Vector2 offset) {
  if (!_verticalScrollbar) return;
  const float content = ContentBounds().size.y;
  // Overscroll shrinks the handle: a view of 400, an offset of 100 and content of 1000 give 0.3.
  // Empty content fills the bar.
  _verticalScrollbar->SetSize(content > 0 ? std::clamp((ViewBounds().size.y - std::abs(offset.y)) / content, 0.0f, 1.0f)
                                          : 1.0f);
  // A notifying setter would come back through the subscription and move the content again.
  _verticalScrollbar->SetValueWithoutNotify(NormalizedOnAxis(1));
}

void CarouselVerticalScroller::ScrollContentToRect(Engine::RectTransform& rect) {
  auto* content = Content();
  if (!content) return;
  const Engine::Rect area = rect.LocalRect();
  // For an item anchored to the content's top: pivot 0.5, height 100 and y -350 put its top edge
  // at -300, so the content goes to -50 + 350 = 300.
  content->SetAnchoredPosition(
      {content->AnchoredPosition().x, (rect.Pivot().y - 1) * area.height - rect.AnchoredPosition().y});
}

bool CarouselVerticalScroller::TrySwap(Vector2 min, Vector2 max, Vector2& size) {
  auto* content = Content();
  if (!content) return false;
  const Engine::Rect area = content->LocalRect();
  if (area.height <= ViewBounds().size.y) return false;
  const Vector2 p = content->AnchoredPosition();
  const float pivot = content->Pivot().y;
  const auto padding = ContentPadding();
  const float upper = p.y - padding.bottom + area.height * (1 - pivot);
  const float lower = p.y + padding.top - area.height * pivot;
  // The top is tested first, and a call makes one swap at most. The size is positive for a
  // backward swap and negative for a forward one; a missing handler or an empty result leaves it
  // untouched.
  if (max.y > upper) {
    if (!SwapBackwardHandler()) return false;
    auto moved = SwapBackwardHandler()();
    if (!moved) return false;
    size = {0, moved->y};
    return true;
  }
  if (min.y < lower) {
    if (!SwapForwardHandler()) return false;
    auto moved = SwapForwardHandler()();
    if (!moved) return false;
    size = {0, -moved->y};
    return true;
  }
  return false;
}

Vector2 CarouselVerticalScroller::CalculateOffset(Vector2 delta) {
  if (Movement() == MovementType::Unrestricted) return {0, 0};
  const float contentMin = ContentBounds().Min().y + delta.y, contentMax = ContentBounds().Max().y + delta.y;
  const float viewMin = ViewBounds().Min().y, viewMax = ViewBounds().Max().y;
  // The correction that closes a gap after the move: a view top of 400 over a content top of 350
  // gives 50. The top wins, so content shorter than the view is aligned to its top.
  if (contentMax < viewMax) return {0, viewMax - contentMax};
  if (contentMin > viewMin) return {0, viewMin - contentMin};
  return {0, 0};
}

}  // namespace Zelmora::Gui::Carousel
