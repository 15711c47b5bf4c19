/*
 * Turns a scroll view into pages by setting the content's x to minus the page index times the page
 * width. UpdateLayout sizes and places the pages, GoToPage jumps, and ScrollToPage only picks a
 * target that EveryLateFrame then glides to. During a drag the late-frame step just measures
 * speed; on release it chooses the page. The scroll area's own speed is stopped during a glide so
 * that the two don't both move the content.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace Engine {

void ScrollSnap::Describe(TypeBuilder<ScrollSnap>& type) {
  type.Field("scroll", &ScrollSnap::_scroll)
      .Field("startingPage", &ScrollSnap::_startingPage)
      .Field("snapSpeed", &ScrollSnap::_snapSpeed)
      .Field("swipeVelocityThreshold", &ScrollSnap::_swipeVelocityThreshold);
}

ScrollRect& ScrollSnap::Scroll() const {
  if (auto* scroll = _scroll.TryGet()) return *scroll;
  if (auto* own = Owner().GetComponent<ScrollRect>()) return *own;
  throw std::logic_error("a page-snapping scroll view needs a ScrollRect on " + Owner().Name());
}

int ScrollSnap::PageCount() const {
  auto* content = Scroll().Content();
  if (!content) return 0;
  int count = 0;
  // Counts by the same test that UpdateLayout uses to place pages, so an index means the same page
  // in both.
  for (auto& child : content->Owner().Children())
    if (child->ActiveSelf() && child->GetComponent<RectTransform>()) ++count;
  return count;
}

float ScrollSnap::PageWidth() const { return Scroll().Viewport().LocalRect().width; }

void ScrollSnap::UpdateLayout() {
  auto& scroll = Scroll();
  auto* content = scroll.Content();
  if (!content) return;
  const float width = PageWidth();
  int index = 0;
  for (auto& child : content->Owner().Children()) {
    auto* page = child->GetComponent<RectTransform>();
    if (!child->ActiveSelf() || !page) continue;
    // Pages are pinned to the content's left edge at full height. The position is that of the
    // page's centre: with a width of 300, page 1 sits at 450 and covers 300 to 600.
    page->SetAnchorMin({0, 0});
    page->SetAnchorMax({0, 1});
    page->SetPivot({0.5f, 0.5f});
    page->SetSizeDelta({width, 0});
    page->SetAnchoredPosition({width * (index + 0.5f), 0});
    ++index;
  }
  content->SetAnchorMin({0, 0});
  content->SetAnchorMax({0, 1});
  // The pivot on the left edge is what makes TargetX right: an x of -300 brings page 1 to the
  // view's left edge.
  content->SetPivot({0, 0.5f});
  content->SetSizeDelta({width * index, 0});
  // Drops a glide aimed at the old layout, even when no pages are left and GoToPage returns early.
  // GoToPage also clamps, so removing the last page moves to the new last one.
  _target = -1;
  GoToPage(_currentPage);
}

void ScrollSnap::SetCurrent(int page) {
  if (page == _currentPage) return;
  // Stored before the event, so a listener that asks for CurrentPage gets the new page.
  _currentPage = page;
  OnPageChanged.OnNext(page);
}

void ScrollSnap::GoToPage(int page) {
  auto& scroll = Scroll();
  auto* content = scroll.Content();
  const int count = PageCount();
  if (!content || count == 0) return;
  page = std::clamp(page, 0, count - 1);
  scroll.StopMovement();
  _target = -1;
  content->SetAnchoredPosition({TargetX(page), content->AnchoredPosition().y});
  SetCurrent(page);
}

void ScrollSnap::ScrollToPage(int page) {
  const int count = PageCount();
  if (count == 0) return;
  // The current page changes and is announced now, before the glide arrives.
  _target = std::clamp(page, 0, count - 1);
  Scroll().StopMovement();
  SetCurrent(_target);
}

void ScrollSnap::WhenStarted() {
  // Set ahead of the layout, which jumps to it. OnPageChanged stays quiet unless clamping changes
  // the index.
  _currentPage = _startingPage;
  UpdateLayout();
}

void ScrollSnap::TrackDragSpeed(float x, float dt) {
  // _lastDragX is left alone here, so movement in a frame without time counts towards the next
  // sample.
  if (dt <= 0) return;
  const float speed = (x - _lastDragX) / dt;
  _dragSpeed += (speed - _dragSpeed) * std::min(1.0f, dt * 10);
  _lastDragX = x;
}

void ScrollSnap::EveryLateFrame() {
  auto& scroll = Scroll();
  auto* content = scroll.Content();
  const int count = PageCount();
  if (!content || count == 0) return;
  const float x = content->AnchoredPosition().x;
  const float dt = static_cast<float>(Application::Current().GetTime().UnscaledDeltaTime());
  // The speed of the finger is measured here, not taken from the scroll area: a paging view usually has its
  // coasting switched off, and then the scroll area keeps no speed at all.
  if (scroll.Dragging()) {
    if (!_wasDragging) {
      _dragStartX = _lastDragX = x;
      _dragSpeed = 0;
    } else {
      TrackDragSpeed(x, dt);
    }
    _wasDragging = true;
    // Taking hold of the content cancels a running glide.
    _target = -1;
    return;
  }
  if (_wasDragging) {  // released: the nearest page, or the next one for a quick swipe
    _wasDragging = false;
    TrackDragSpeed(x, dt);  // the move of the frame the finger lifted in
    const float width = PageWidth();
    // Content moves left as pages advance, hence the minus: x = -460 with a width of 300 is 1.53,
    // so page 2. ScrollToPage clamps the result.
    int page = width > 0 ? static_cast<int>(std::lround(-x / width)) : 0;
    // Speed matters only if the nearest page is still the current one, so a fast drag past halfway
    // doesn't skip a page. A negative speed means the content went left, towards the next page.
    if (page == _currentPage && std::abs(_dragSpeed) > _swipeVelocityThreshold && std::abs(x - _dragStartX) > 1)
      page += _dragSpeed < 0 ? 1 : -1;
    ScrollToPage(page);
  }
  if (_target < 0) return;
  scroll.StopMovement();
  const float goal = TargetX(_target);
  // Closes a share of the gap that fits the frame's length: at _snapSpeed 10 and 0.02 s, about
  // 18%.
  float next = x + (goal - x) * (1 - std::exp(-_snapSpeed * dt));
  // The curve only approaches its goal, so the last half unit is jumped and the glide ends.
  if (std::abs(goal - next) < 0.5f) {
    next = goal;
    _target = -1;
  }
  content->SetAnchoredPosition({next, content->AnchoredPosition().y});
}

}  // namespace Engine
