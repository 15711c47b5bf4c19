/*
 * Keeps a value and a handle size between 0 and 1 and shows them by moving the handle's anchors.
 * Value changes pass through Apply, which clamps, snaps to steps, places the handle and notifies
 * if asked. A drag is measured from the value and pointer position stored in OnBeginDrag, which
 * must therefore run before OnDrag.
 */
#include "engine/ui/Scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void Scrollbar::Describe(TypeBuilder<Scrollbar>& type) {
  type.Base<Selectable>()
      .Field("handleRect", &Scrollbar::_handleRect)
      .Field("direction", &Scrollbar::_direction)
      .Field("value", &Scrollbar::_value)
      .Field("size", &Scrollbar::_size)
      .Field("numberOfSteps", &Scrollbar::_numberOfSteps);
}

void Scrollbar::Apply(float value, bool notify) {
  value = std::clamp(value, 0.0f, 1.0f);
  // With 5 steps, 0.6 becomes round(2.4) / 4 = 0.5.
  if (_numberOfSteps > 1) value = std::round(value * (_numberOfSteps - 1)) / (_numberOfSteps - 1);
  // Compared after snapping, so dragging within one step raises no event.
  const bool changed = value != _value;
  _value = value;
  PlaceHandle();
  if (changed && notify) OnValueChanged.OnNext(value);
}

void Scrollbar::SetSize(float size) {
  _size = std::clamp(size, 0.0f, 1.0f);
  PlaceHandle();
}

void Scrollbar::SetDirection(ScrollbarDirection direction) {
  _direction = direction;
  PlaceHandle();
}

void Scrollbar::SetHandleRect(RectTransform* handle) {
  _handleRect = Ref<RectTransform>(handle);
  PlaceHandle();
}

void Scrollbar::WhenEnabled() {
  Selectable::WhenEnabled();
  // Brings the stored value into range and onto a step, and places the handle, without telling
  // listeners.
  Apply(_value, false);
}

void Scrollbar::PlaceHandle() {
  auto* handle = _handleRect.TryGet();
  if (!handle) return;
  const int axis = IsVertical() ? 1 : 0;
  const bool reversed = _direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom;
  // The value is spread over the track the handle leaves free: value 0.25 and size 0.2 start at
  // 0.2. Reversed, the start is 1 - 0.2 - 0.2 = 0.6.
  float start = _value * (1 - _size);
  if (reversed) start = 1 - start - _size;
  // The axis across the track keeps 0 to 1, so the handle's anchors span the bar's thickness.
  Vector2 low{0, 0}, high{1, 1};
  low[axis] = start;
  high[axis] = start + _size;
  handle->SetAnchorMin(low);
  handle->SetAnchorMax(high);
}

float Scrollbar::AlongTrack(Vector2 screenPoint) const {
  auto* rect = Owner().GetComponent<RectTransform>();
  auto* canvas = rect ? rect->RootCanvas() : nullptr;
  const Vector2 point = screenPoint / (canvas ? canvas->ScaleFactor() : 1.0f);
  return IsVertical() ? point.y : point.x;
}

void Scrollbar::OnBeginDrag(PointerEventData& data) {
  _dragStartValue = _value;
  // Taken from the press position, so movement between the press and the start of the drag counts
  // too.
  _dragStartAlong = AlongTrack(data.pressPosition);
}

void Scrollbar::OnDrag(PointerEventData& data) {
  if (!IsInteractable()) return;
  auto* rect = Owner().GetComponent<RectTransform>();
  if (!rect) return;
  const Rect area = rect->LocalRect();
  // A track of 200 with size 0.2 leaves 160 to travel, so a drag of 80 changes the value by 0.5. A
  // handle that fills the track has nowhere to go and would divide by zero.
  const float travel = (IsVertical() ? area.height : area.width) * (1 - _size);
  if (travel <= 0) return;
  float moved = (AlongTrack(data.position) - _dragStartAlong) / travel;
  if (_direction == ScrollbarDirection::RightToLeft || _direction == ScrollbarDirection::TopToBottom) moved = -moved;
  // Adding to the starting value lets small movements build up to the next step instead of being
  // rounded away at each event.
  SetValue(_dragStartValue + moved);
}

}  // namespace Engine
