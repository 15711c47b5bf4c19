/*
 * Moves a content rect under a view by drag, wheel, inertia and elastic pull, and leaves the
 * geometry of each axis to overrides. Pointer handlers move the content at once; EveryLateFrame
 * then settles overshoot, tracks drag speed and, when something changed, updates scrollbars,
 * publishes the normalized position and tries a swap. Offsets and normalized values are read from
 * the view and content bounds, both in the view's local space, so UpdateBounds has to run before
 * them. The previous bounds and position are the baseline against which the next change is judged.
 */
#include "gui/widgets/CarouselScroller.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "gui/effects/UiSpace.h"
#include "gui/pool/PoolComponent.h"

namespace Zelmora::Gui::Carousel {

using Engine::Vector2;

namespace {

// Turns a distance past the edge into a shorter one that approaches viewSize but never reaches it,
// keeping the sign. With a view of 400, a pull of 100 becomes about 48.
float Rubber(float overStretching, float viewSize) {
  if (viewSize <= 0) return 0;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

/// One step of a critically damped spring from `current` to `target`; `velocity` is its running speed.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  if (deltaTime <= 0) return current;
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * deltaTime;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  if ((target - current > 0) == (output > target)) {  // never past the target
    output = target;
    velocity = deltaTime > 0 ? (output - target) / deltaTime : 0;
  }
  return output;
}

float LengthSquared(Vector2 v) { return v.x * v.x + v.y * v.y; }

}  // namespace

void ConditionalFloat::Describe(Engine::TypeBuilder<ConditionalFloat>& type) {
  type.Field("Condition", &ConditionalFloat::Condition).Field("Value", &ConditionalFloat::Value);
}

void CarouselScroller::Describe(Engine::TypeBuilder<CarouselScroller>& type) {
  type.Field("_content", &CarouselScroller::_content)
      .Field("_movement", &CarouselScroller::_movement)
      .Field("_elasticity", &CarouselScroller::_elasticity)
      .Field("_inertia", &CarouselScroller::_inertia)
      .Field("_scrollSensitivity", &CarouselScroller::_scrollSensitivity)
      .Field("_maintainTransform", &CarouselScroller::_maintainTransform)
      .Field("_looped", &CarouselScroller::_looped)
      .Field("Locked", &CarouselScroller::Locked);
}

Engine::RectTransform& CarouselScroller::ViewRect() {
  // Looked up once and cached. A scroller without a RectTransform cannot measure anything, so it
  // throws rather than returning a null for callers to check.
  if (!_viewRect) {
    auto* rect = Owner().GetComponent<Engine::RectTransform>();
    if (!rect) throw std::logic_error("carousel scroller \"" + Owner().Name() + "\" has no RectTransform");
    _viewRect = rect;
  }
  return *_viewRect;
}

Engine::LayoutGroup* CarouselScroller::Layout() const {
  return _content ? _content->Owner().GetComponent<Engine::LayoutGroup>() : nullptr;
}

Vector2 CarouselScroller::ContentPosition() const { return _content ? _content->AnchoredPosition() : Vector2(0, 0); }

bool CarouselScroller::IsActive() const { return IsActiveAndEnabled() && _content; }

void CarouselScroller::WhenCreated() {
  AnchorContent();
  // Zeroed after anchoring, because an anchored position is relative to the anchors; this puts the
  // content's pivot on its anchor.
  if (_content) _content->SetAnchoredPosition({0, 0});
}

void CarouselScroller::AnchorContent() {
  if (!_content || _maintainTransform) return;
  _content->SetPivot({0.5f, 0.5f});
  _content->SetAnchorMin({0.5f, 0.5f});
  _content->SetAnchorMax({0.5f, 0.5f});
}

void CarouselScroller::WhenStarted() {
  if (auto* layout = Layout()) _contentPadding = layout->Padding();
}

void CarouselScroller::WhenEnabled() {}

// Makes the next EnsureLayout after enabling run a full Rebuild, since sizes may have changed
// meanwhile.
void CarouselScroller::WhenDisabled() { _hasRebuiltLayout = false; }

void CarouselScroller::SetSwapHandlers(SwapHandler swapForward, SwapHandler swapBackward) {
  _swapForwardHandler = std::move(swapForward);
  _swapBackwardHandler = std::move(swapBackward);
}

void CarouselScroller::EnsureLayout() {
  // The content is fitted again only after its group laid it out anew; at rest there is nothing to measure.
  auto* layout = Layout();
  if (layout && layout->LayoutCount() != _fittedLayouts) FitContent();
  if (!_hasRebuiltLayout) Rebuild(Engine::CanvasUpdate::PostLayout);
}

void CarouselScroller::FitContent() {
  auto* layout = Layout();
  if (!_content || !layout || !layout->IsActiveAndEnabled()) return;
  const int axis = ScrollAxis();
  const float wanted = Engine::LayoutGroup::SizesOf(*_content, axis).preferred;
  const Engine::Rect area = _content->LocalRect();
  Vector2 size(area.width, area.height);
  // Only the scroll axis is fitted; the other keeps its current length.
  if (size[axis] != wanted) {
    size[axis] = wanted;
    _content->SetSize(size);
  }
  // Views moved between siblings are in their new places before anything measures them.
  Engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*_content);
  // Read after the forced rebuild, so that pass counts as fitted too. Taken earlier, the count
  // could differ again and make EnsureLayout fit on every call.
  _fittedLayouts = layout->LayoutCount();
}

void CarouselScroller::Rebuild(Engine::CanvasUpdate stage) {
  if (stage != Engine::CanvasUpdate::PostLayout) return;
  UpdateBounds();
  UpdateScrollbars({0, 0});
  // Makes the state just measured the baseline, so the next late frame does not report it as a
  // change.
  UpdatePrevData();
  _hasRebuiltLayout = true;
}

void CarouselScroller::UpdateBounds() {
  auto& view = ViewRect();
  const Engine::Rect viewArea = view.LocalRect();
  _viewBounds.size = {viewArea.width, viewArea.height};
  _viewBounds.center = Vector2(viewArea.x, viewArea.y) + _viewBounds.size * 0.5f;
  if (!_content) {
    _contentBounds = {};
    return;
  }
  // Start beyond any real coordinate, so the first corner replaces both.
  Vector2 low(1e30f), high(-1e30f);
  for (Vector2 corner : _content->CanvasCorners()) {
    const Vector2 local = Effects::CanvasToLocal(view, corner);
    low = glm::min(low, local);
    high = glm::max(high, local);
  }
  _contentBounds.center = (low + high) * 0.5f;
  _contentBounds.size = high - low;
  // Content smaller than the view is measured as if it filled the view, placed by its pivot.
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = _viewBounds.size[axis] - _contentBounds.size[axis];
    if (excess > 0) {
      // With a view of 0 to 400 and content of 0 to 100 whose pivot is 0, the excess is 300 and
      // the centre moves from 50 to 200. The content then reads as 0 to 400, so a short list at
      // its resting place has no overshoot.
      _contentBounds.center[axis] -= excess * (_content->Pivot()[axis] - 0.5f);
      _contentBounds.size[axis] = _viewBounds.size[axis];
    }
  }
}

void CarouselScroller::SetContentAnchoredPosition(Vector2 position) {
  if (!_content) return;
  position = CorrectAnchoredPosition(position);
  if (LengthSquared(position - _content->AnchoredPosition()) < 1e-10f) return;
  _content->SetAnchoredPosition(position);
  // The content bounds follow the position, so they are measured again before anyone computes an
  // offset from them.
  UpdateBounds();
}

std::optional<Vector2> CarouselScroller::ViewLocal(const Engine::PointerEventData& data) {
  auto* canvas = ViewRect().RootCanvas();
  const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
  if (scale <= 0) return std::nullopt;
  // Pointer positions are in screen pixels and the view works in canvas units, hence the division.
  // A scale of zero or less gives no cursor, and the drag handlers then return without moving
  // anything.
  return Effects::CanvasToLocal(ViewRect(), data.position / scale);
}

void CarouselScroller::OnInitializePotentialDrag(Engine::PointerEventData&) { _velocity = {0, 0}; }

void CarouselScroller::OnBeginDrag(Engine::PointerEventData& data) {
  if (data.fingerId != 0 || Locked || !IsActive()) return;
  UpdateBounds();
  auto cursor = ViewLocal(data);
  if (!cursor) return;
  _pointerStartLocalCursor = *cursor;
  _contentStartPosition = ContentPosition();
  // Set last, once the start cursor and start position are both known, because OnDrag computes
  // from that pair.
  _dragging = true;
}

void CarouselScroller::OnDrag(Engine::PointerEventData& data) {
  if (_resetSavedPositionOnDrag && _savedPosition) _savedPosition.reset();
  if (data.fingerId != 0 || Locked || !IsActive() || !_dragging) return;
  auto cursor = ViewLocal(data);
  if (!cursor) return;
  _dragCursor = *cursor;
  UpdateBounds();
  // Computed from the drag's start rather than added up event by event, so rounding does not build
  // up and the content stays under the finger.
  Vector2 position = _contentStartPosition + (*cursor - _pointerStartLocalCursor);
  // The bounds describe the content where it is now, so CalculateOffset is given the move from
  // there, not the absolute position.
  const Vector2 offset = CalculateOffset(position - ContentPosition());
  position += offset;
  if (_movement == MovementType::Elastic)
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= Rubber(offset[axis], _viewBounds.size[axis]);
  SetContentAnchoredPosition(position);
}

void CarouselScroller::OnEndDrag(Engine::PointerEventData& data) {
  if (data.fingerId != 0) return;
  _dragCursor.reset();
  // The velocity is left alone, so the speed gathered while dragging carries on as inertia.
  _dragging = false;
}

void CarouselScroller::OnScroll(Engine::PointerEventData& data) {
  if (Locked || !IsActive()) return;
  EnsureLayout();
  UpdateBounds();
  const Vector2 delta = GetScrollDelta(data.scrollDelta);
  const Vector2 current = ContentPosition();
  Vector2 position = current + Vector2(delta.x * _scrollSensitivity, -delta.y * _scrollSensitivity);
  // Clamped content is corrected at once; elastic content may overshoot here and is drawn back by
  // EveryLateFrame.
  if (_movement == MovementType::Clamped) position += CalculateOffset(position - current);
  SetContentAnchoredPosition(position);
  UpdateBounds();
}

void CarouselScroller::EveryLateFrame() {
  if (firstTime) {
    firstTime = false;
    return;
  }
  if (!_content || _content->Owner().ChildCount() == 0) return;
  EnsureLayout();
  UpdateBounds();
  const float dt = static_cast<float>(Engine::Application::Current().GetTime().UnscaledDeltaTime());
  const Vector2 offset = CalculateOffset({0, 0});
  const Vector2 current = ContentPosition();
  // Settling waits until the drag ends, or it would fight the finger. At rest, with no overshoot
  // and no speed, the position is not touched.
  if (!_dragging && (LengthSquared(offset) >= 1e-10f || LengthSquared(_velocity) >= 1e-10f)) {
    Vector2 position = current;
    for (int axis = 0; axis < 2; ++axis) {
      if (_movement == MovementType::Elastic && offset[axis] != 0) {
        float speed = _velocity[axis];
        position[axis] = SmoothDamp(current[axis], current[axis] + offset[axis], speed, _elasticity, dt);
        // Speeds under 1 unit per second are dropped, so the movement comes to a real stop.
        _velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
      } else if (_inertia.Condition) {
        // Raising to the power of dt makes the slowdown independent of frame rate: with a value of
        // 0.25, a speed of 1000 is 500 after half a second and 250 after a whole one, however many
        // frames that takes.
        _velocity[axis] *= std::pow(_inertia.Value, dt);
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0;
      }
    }
    if (LengthSquared(_velocity) != 0) {
      if (_movement == MovementType::Clamped) position += CalculateOffset(position - current);
    }
    SetContentAnchoredPosition(position);
  }
  // A frame of no time says nothing about speed; dividing by it would poison the velocity.
  if (_dragging && _inertia.Condition && dt > 0) {
    const Vector2 newVelocity = (ContentPosition() - _prevPosition) / dt;
    // Blends towards the measured speed to smooth out uneven frames: a dt of 0.02 takes a fifth of
    // the difference, and 0.1 or more takes all of it. This must come before UpdatePrevData, which
    // overwrites the position the speed is measured from.
    _velocity += Clamp01(dt * 10) * (newVelocity - _velocity);
  }
  // The 0.1 is compared with a squared length, so a move counts from about 0.32 units. Slower
  // movement is not lost: the baseline stays put until a change is reported, so small steps add
  // up.
  if (!(_viewBounds == _prevViewBounds) || _contentBounds.size != _prevContentBounds.size ||
      LengthSquared(ContentPosition() - _prevPosition) > 0.1f) {
    UpdateScrollbars(offset);
    _valueChangedEvent.OnNext({NormalizedOnAxis(0), NormalizedOnAxis(1)});  // the bounds are current here
    TrySwap();
    UpdatePrevData();
  }
}

bool CarouselScroller::TrySwap() {
  if (!_content) return false;
  const Vector2 size = _viewBounds.size;
  const Vector2 amin = _content->AnchorMin(), amax = _content->AnchorMax();
  // Expresses the view's edges relative to the content's anchor, the space its anchored position
  // uses. For a view 400 wide, an anchor of 0.5 gives -200 to 200 and an anchor of 0 gives 0 to
  // 400.
  const Vector2 scrollRectMin(-size.x * amin.x, -size.y * amin.y);
  const Vector2 scrollRectMax(size.x * (1 - amax.x), size.y * (1 - amax.y));
  Vector2 swapped(0, 0);
  if (!TrySwap(scrollRectMin, scrollRectMax, swapped)) return false;
  OnCarouselItemSwap(swapped);
  return true;
}

void CarouselScroller::OnCarouselItemSwap(Vector2 contentDelta) {
  if (!_content) return;
  // The views moved between siblings: lay them out now, so the shift and the new places land together.
  FitContent();
  // Offsets the space taken up or freed by the moved views, so the ones still on screen do not
  // jump.
  _content->SetAnchoredPosition(_content->AnchoredPosition() + contentDelta);
  // Restarts a running drag from the shifted position and the latest cursor; with the old start,
  // the next OnDrag would undo the shift.
  _contentStartPosition = _content->AnchoredPosition();
  if (_dragCursor) _pointerStartLocalCursor = *_dragCursor;
  UpdateBounds();
  // Takes the shift into the baseline, so it is not mistaken for movement and turned into
  // velocity.
  UpdatePrevData();
}

void CarouselScroller::UpdatePrevData() {
  _prevPosition = ContentPosition();
  _prevContentBounds = _contentBounds;
  _prevViewBounds = _viewBounds;
}

void CarouselScroller::StopMovement() { _velocity = {0, 0}; }

void CarouselScroller::SavePosition(bool resetSavedPositionOnDrag) {
  _savedPosition = ContentPosition();
  _resetSavedPositionOnDrag = resetSavedPositionOnDrag;
}

void CarouselScroller::RestorePosition(bool clearAfter) {
  if (!_savedPosition || !_content) return;
  _content->SetAnchoredPosition(*_savedPosition);
  if (clearAfter) _savedPosition.reset();
}

void CarouselScroller::Clear() {
  if (!_content) return;
  auto& content = _content->Owner();
  // Runs backwards because removing a child moves the later ones down an index.
  for (int i = content.ChildCount() - 1; i >= 0; --i) {
    auto& child = content.Child(i);
    if (auto* pooled = child.GetComponent<GuiPool::PoolComponent>()) {
      pooled->Unspawn();
    } else {
      // Detaching takes the child out of the content at once, whenever the destruction itself
      // takes effect.
      child.SetParent(nullptr);
      child.Destroy();
    }
  }
}

void CarouselScroller::ScrollTo(Engine::RectTransform* rect, std::function<void()> cb) {
  if (!Owner().ActiveSelf()) return;
  // A new call replaces a pending one: its routine is stopped and its callback dropped without
  // being run. On an inactive owner the request is ignored, callback included.
  _scrollCallback = std::move(cb);
  if (_scrollRoutine.Valid()) StopRoutine(_scrollRoutine);
  _scrollRoutine = StartRoutine(ScrollRoutine(Engine::Ref<Engine::RectTransform>(rect)));
}

Engine::Task<> CarouselScroller::ScrollRoutine(Engine::Ref<Engine::RectTransform> rect) {
  co_await Engine::EndOfFrame();
  // The target may have gone while the routine waited; the scroll is then skipped but the callback
  // still runs.
  if (rect) {
    FitContent();
    ScrollContentToRect(*rect);
    UpdateBounds();
    // A long jump can need many swaps before the view is covered, so it repeats until none
    // happens. The limit ends the loop if the handlers keep on swapping.
    for (int guard = 0; guard < 100000 && TrySwap(); ++guard) {
    }
  }
  _scrollRoutine = {};
  // The handle is cleared and the callback moved out before it runs, so it may call ScrollTo
  // itself without stopping this routine or having its new callback erased.
  auto callback = std::move(_scrollCallback);
  _scrollCallback = nullptr;
  if (callback) callback();
}

Vector2 CarouselScroller::normalizedPosition() {
  return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}

void CarouselScroller::SetNormalizedPosition(Vector2 value) {
  SetNormalizedPosition(value.x, 0);
  SetNormalizedPosition(value.y, 1);
}

float CarouselScroller::horizontalNormalizedPosition() {
  UpdateBounds();
  return NormalizedOnAxis(0);
}

float CarouselScroller::verticalNormalizedPosition() {
  UpdateBounds();
  return NormalizedOnAxis(1);
}

float CarouselScroller::NormalizedOnAxis(int axis) const {
  const float content = _contentBounds.size[axis], view = _viewBounds.size[axis];
  // Nothing is hidden here, so the division below would be by zero or less; the result is just one
  // end or the other.
  if (content <= view) return _viewBounds.Min()[axis] > _contentBounds.Min()[axis] ? 1.0f : 0.0f;
  // The share of the hidden length that lies before the view: a view of 400 starting at 0 over
  // content of 1000 starting at -300 gives 300 / 600 = 0.5.
  return (_viewBounds.Min()[axis] - _contentBounds.Min()[axis]) / (content - view);
}

void CarouselScroller::SetNormalizedPosition(float value, int axis) {
  if (!_content) return;
  EnsureLayout();
  UpdateBounds();
  const float hidden = _contentBounds.size[axis] - _viewBounds.size[axis];
  const float local = _content->AnchoredPosition()[axis];
  // Inverts NormalizedOnAxis. With 600 hidden, a value of 0.5 wants the content to start at -300;
  // if it starts at -200 now, the position moves by -100.
  const float target = local + (_viewBounds.Min()[axis] - value * hidden) - _contentBounds.Min()[axis];
  if (std::abs(target - local) > 0.01f) {
    Vector2 position = _content->AnchoredPosition();
    position[axis] = target;
    _content->SetAnchoredPosition(position);
    // Stops any glide on this axis, which would otherwise carry the content off the requested
    // place.
    _velocity[axis] = 0;
    UpdateBounds();
  }
}

}  // namespace Zelmora::Gui::Carousel
