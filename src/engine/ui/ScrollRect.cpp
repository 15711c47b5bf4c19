/*
 * Scrolls by changing the content's anchored position, from drags, the wheel, scrollbars and a
 * step in each late frame. OnBeginDrag records where pointer and content started, and OnDrag
 * places the content relative to that. EveryLateFrame springs or coasts a released content,
 * measures its speed during a drag, then updates the scrollbars and raises OnValueChanged if
 * anything differs from the last recorded state. Offset is the shared edge test behind dragging,
 * clamping and springing.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"

namespace Engine {
namespace {

/// How far an edge dragged `overStretching` past the view moves: less and less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
  // The result stays below viewSize however far the drag goes: 100 past a view of 200 gives about
  // 43. An empty view returns early, as it would divide by zero.
  if (viewSize <= 0) return 0;
  const float sign = overStretching < 0 ? -1.0f : 1.0f;
  return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize * sign;
}

/// A critically damped spring from `current` to `target`, taking about `smoothTime`; never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
  // The floor keeps omega finite when the smoothing time is zero.
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime, x = omega * deltaTime;
  // Approximates exp(-x) closely: at x = 1 it gives 0.3683 against 0.3679.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * deltaTime;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // True when the result has reached or passed the target from the side it started on. It then
  // lands exactly there and the speed is dropped, so the spring can't swing back.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

void ScrollRect::Describe(TypeBuilder<ScrollRect>& type) {
  type.Field("content", &ScrollRect::_content)
      .Field("viewport", &ScrollRect::_viewport)
      .Field("horizontal", &ScrollRect::_horizontal)
      .Field("vertical", &ScrollRect::_vertical)
      .Field("movementType", &ScrollRect::_movementType)
      .Field("elasticity", &ScrollRect::_elasticity)
      .Field("inertia", &ScrollRect::_inertia)
      .Field("decelerationRate", &ScrollRect::_decelerationRate)
      .Field("scrollSensitivity", &ScrollRect::_scrollSensitivity)
      .Field("horizontalScrollbar", &ScrollRect::_horizontalScrollbar)
      .Field("verticalScrollbar", &ScrollRect::_verticalScrollbar);
}

// Falls back to this object's own rectangle and throws std::logic_error if there is none, so the
// methods that measure the view can throw too.
RectTransform& ScrollRect::Viewport() const {
  if (auto* viewport = _viewport.TryGet()) return *viewport;
  auto* own = Owner().GetComponent<RectTransform>();
  if (!own) throw std::logic_error("a scroll view needs a RectTransform on " + Owner().Name());
  return *own;
}

// Callers rely on this to use _content afterwards without testing it again.
bool ScrollRect::IsActive() const { return IsActiveAndEnabled() && _content; }

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  auto corners = Viewport().CanvasCorners();
  // Starts from a real corner, not from zero, which would stretch the box to include the canvas
  // origin.
  Bounds bounds{corners[0], corners[0]};
  for (auto& corner : corners) bounds.min = glm::min(bounds.min, corner), bounds.max = glm::max(bounds.max, corner);
  return bounds;
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  if (!_content) return {};
  auto corners = _content->CanvasCorners();
  Bounds bounds{corners[0], corners[0]};
  for (auto& corner : corners) bounds.min = glm::min(bounds.min, corner), bounds.max = glm::max(bounds.max, corner);
  return bounds;
}

// The result is what to add to the moved content's position to bring it back. Content from 10 to
// 310 in a view from 0 to 200 gives -10. Axes that are switched off stay at 0.
Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset{0, 0};
  if (_movementType == MovementType::Unrestricted || !_content) return offset;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  const bool enabled[2] = {_horizontal, _vertical};
  for (int axis = 0; axis < 2; ++axis) {
    if (!enabled[axis]) continue;
    float low = content.min[axis] + delta[axis], high = content.max[axis] + delta[axis];
    const float extra = view.Size()[axis] - (high - low);
    // The range is widened to the view's size, shared out by the pivot. Content of 60 in a view of
    // 100 with pivot 1 has 40 added below it, so its top edge is held at the view's top.
    if (extra > 0) {  // content smaller than the view: it rests where its pivot puts it
      const float pivot = _content->Pivot()[axis];
      low -= extra * pivot;
      high += extra * (1 - pivot);
    }
    // The range is now at least as long as the view, so the two gaps can't both be open and one
    // correction is enough.
    if (low > view.min[axis])
      offset[axis] = view.min[axis] - low;
    else if (high < view.max[axis])
      offset[axis] = view.max[axis] - high;
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  if (!_content) return;
  const Vector2 current = _content->AnchoredPosition();
  // A switched-off axis keeps its present value, so callers can compute both axes and leave the
  // filtering to this method.
  if (!_horizontal) position.x = current.x;
  if (!_vertical) position.y = current.y;
  if (position != current) _content->SetAnchoredPosition(position);
}

Vector2 ScrollRect::CanvasPoint(Vector2 screenPoint) const {
  auto* canvas = Viewport().RootCanvas();
  // Pointer positions come in screen pixels, while the content moves in canvas units. Without a
  // canvas the two are taken as equal.
  return screenPoint / (canvas ? canvas->ScaleFactor() : 1.0f);
}

Vector2 ScrollRect::NormalizedPosition() const {
  const Bounds view = ViewBounds(), content = ContentBounds();
  Vector2 result{0, 0};
  for (int axis = 0; axis < 2; ++axis) {
    const float range = content.Size()[axis] - view.Size()[axis];
    // Content 500 wide in a view of 200 has a range of 300; with its left edge 90 before the
    // view's, the result is 0.3. Content that fits keeps 0 and avoids dividing by zero.
    if (range > 0) result[axis] = (view.min[axis] - content.min[axis]) / range;
  }
  return result;
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
  if (!_content) return;
  const Bounds view = ViewBounds(), content = ContentBounds();
  const float range = content.Size()[axis] - view.Size()[axis];
  // The reverse of NormalizedPosition: a value of 0.3 over a range of 300 puts the content's lower
  // edge 90 before the view's. The position is written directly, so the axis switches don't apply
  // here.
  const float wantedMin = view.min[axis] - value * std::max(range, 0.0f);
  const float move = wantedMin - content.min[axis];
  if (std::abs(move) < 0.001f) return;
  Vector2 position = _content->AnchoredPosition();
  position[axis] += move;
  _content->SetAnchoredPosition(position);
  // Stops coasting on this axis only, so the content stays where it was put while the other axis
  // runs on.
  _velocity[axis] = 0;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { _velocity = {0, 0}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!IsActive()) return;
  _dragging = true;
  // Each drag event is measured from these two starting points, not added to the last one.
  // Movement held back at an edge therefore doesn't pile up, and the content lines up with the
  // finger again when it returns.
  _pointerStart = CanvasPoint(data.position);
  _contentStart = _content->AnchoredPosition();
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!_dragging || !IsActive()) return;
  Vector2 position = _contentStart + CanvasPoint(data.position) - _pointerStart;
  // Offset expects a step from the present place, so the wanted position is turned into a
  // difference first.
  const Vector2 offset = Offset(position - _content->AnchoredPosition());
  position += offset;
  // The position now sits exactly at the edge, and an elastic view gives part of the excess back.
  // Pulled 100 past the edge of a view of 200, the content shows about 43 beyond it.
  if (_movementType == MovementType::Elastic) {
    const Vector2 view = ViewBounds().Size();
    for (int axis = 0; axis < 2; ++axis)
      if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], view[axis]);
  }
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) { _dragging = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!IsActive()) return;
  Vector2 delta = data.scrollDelta;
  // With one axis on, the larger of the two wheel movements drives it, so an ordinary vertical
  // wheel also turns a horizontal list. A tie goes to the view's own axis.
  if (_horizontal && !_vertical) {
    delta = {std::abs(delta.x) >= std::abs(delta.y) ? delta.x : delta.y, 0};
  } else if (_vertical && !_horizontal) {
    delta = {0, std::abs(delta.x) > std::abs(delta.y) ? delta.x : delta.y};
  }
  Vector2 position = _content->AnchoredPosition() + Vector2(delta.x, -delta.y) * _scrollSensitivity;
  // An elastic view may be wheeled past its edge; the late-frame step then pulls it back.
  if (_movementType == MovementType::Clamped) position += Offset(position - _content->AnchoredPosition());
  SetContentPosition(position);
}

void ScrollRect::EveryLateFrame() {
  if (!IsActive()) return;
  const float dt = static_cast<float>(Application::Current().GetTime().UnscaledDeltaTime());
  const Vector2 offset = Offset({0, 0});
  if (!_dragging && dt > 0 && (offset != Vector2(0, 0) || _velocity != Vector2(0, 0))) {
    Vector2 position = _content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      // Comes before the inertia test, so edges spring back even with inertia off. The coasting
      // speed feeds into the spring, which lets a fling run past the edge before it returns.
      if (_movementType == MovementType::Elastic && offset[axis] != 0) {
        position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], _velocity[axis], _elasticity, dt);
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
      } else if (_inertia) {
        // The power makes the slowdown independent of the frame rate: at a rate of 0.135, a speed
        // of 1000 falls to about 367 after half a second and 135 after one.
        _velocity[axis] *= std::pow(_decelerationRate, dt);
        // Decay alone never reaches zero, so speeds under one unit a second are cut off to let the
        // content rest.
        if (std::abs(_velocity[axis]) < 1) _velocity[axis] = 0;
        position[axis] += _velocity[axis] * dt;
      } else {
        _velocity[axis] = 0;
      }
    }
    if (_movementType == MovementType::Clamped) position += Offset(position - _content->AnchoredPosition());
    if (!_horizontal) _velocity.x = 0;
    if (!_vertical) _velocity.y = 0;
    SetContentPosition(position);
  }
  if (_dragging && _inertia && dt > 0) {
    // _previousPosition is saved further down only when something changed; otherwise it already
    // equals the present position, so the difference is still one frame's movement.
    const Vector2 moved = (_content->AnchoredPosition() - _previousPosition) / dt;
    // Blends in a share of the new speed, 20% for a frame of 0.02 s, so one jerky frame doesn't
    // decide the fling. Holding the finger still before release lets the speed die away.
    _velocity = glm::mix(_velocity, moved, std::min(1.0f, dt * 10));
  }
  // Measured again after the motion above, so listeners and scrollbars get this frame's final
  // place.
  const Bounds view = ViewBounds(), content = ContentBounds();
  const Vector2 position = _content->AnchoredPosition();
  const bool changed = !_hasPrevious || view.min != _previousView.min || view.max != _previousView.max ||
                       content.Size() != _previousContent.Size() || position != _previousPosition;
  if (!changed) return;
  UpdateScrollbars(Offset({0, 0}));
  _hasPrevious = true;
  _previousPosition = position;
  _previousView = view;
  _previousContent = content;
  // Raised after the new state is stored: if a listener moves the content, the next late frame
  // sees the difference and reports it.
  OnValueChanged.OnNext(NormalizedPosition());
}

void ScrollRect::UpdateScrollbars(Vector2 offset) {
  const Bounds view = ViewBounds(), content = ContentBounds();
  const Vector2 normalized = NormalizedPosition();
  Scrollbar* bars[2] = {_horizontalScrollbar.TryGet(), _verticalScrollbar.TryGet()};
  for (int axis = 0; axis < 2; ++axis) {
    if (!bars[axis]) continue;
    const float size = content.Size()[axis];
    // The bar shrinks while the content is past an edge: for content of 500 in a view of 200, an
    // overshoot of 50 gives 0.3, not 0.4. Content of no size fills the track.
    bars[axis]->SetSize(size > 0 ? std::clamp((view.Size()[axis] - std::abs(offset[axis])) / size, 0.0f, 1.0f) : 1);
    // A notification here would come back through the binding to SetNormalizedPosition and stop
    // the motion that caused it.
    bars[axis]->SetValueWithoutNotify(normalized[axis]);
  }
}

void ScrollRect::BindScrollbars() {
  // Cleared first so that binding again can't leave two subscriptions to one bar, or one to a bar
  // that was replaced.
  _scrollbarBindings.Clear();
  if (!IsActiveAndEnabled()) return;
  if (auto* bar = _horizontalScrollbar.TryGet())
    bar->OnValueChanged.Subscribe([this](float value) { SetNormalizedPosition(value, 0); }).AddTo(_scrollbarBindings);
  if (auto* bar = _verticalScrollbar.TryGet())
    bar->OnValueChanged.Subscribe([this](float value) { SetNormalizedPosition(value, 1); }).AddTo(_scrollbarBindings);
}

void ScrollRect::SetVerticalScrollbar(Scrollbar* bar) {
  _verticalScrollbar = Ref<Scrollbar>(bar);
  BindScrollbars();
}

void ScrollRect::WhenEnabled() {
  // Makes the next late frame count as a change, so bars and listeners get the state even if
  // nothing moved.
  _hasPrevious = false;
  BindScrollbars();
}

void ScrollRect::WhenDisabled() {
  _scrollbarBindings.Clear();
  // A drag cut short by disabling must not resume; OnDrag then ignores events until the next
  // OnBeginDrag.
  _dragging = false;
  _velocity = {0, 0};
}

}  // namespace Engine
