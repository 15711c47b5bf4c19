#pragma once
// A handle that slides along a track. Its value (0..1) is where the handle sits, its size (0..1) how much of the track
// the handle covers; a scroll view sets both. Dragging anywhere on the bar moves the handle with the finger.
#include "engine/reactive/Subject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace Engine {

template <class T>
class TypeBuilder;

enum class ScrollbarDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Scrollbar : public Selectable, public BeginDragHandler, public DragHandler {
 public:
  static void Describe(TypeBuilder<Scrollbar>& type);

  float Value() const { return _value; }
  void SetValue(float value) { Apply(value, true); }
  void SetValueWithoutNotify(float value) { Apply(value, false); }
  float Size() const { return _size; }
  void SetSize(float size);
  ScrollbarDirection Direction() const { return _direction; }
  void SetDirection(ScrollbarDirection direction);
  void SetHandleRect(RectTransform* handle);
  /// Every change of the value.
  Subject<float> OnValueChanged;

  bool IsVertical() const {
    return _direction == ScrollbarDirection::BottomToTop || _direction == ScrollbarDirection::TopToBottom;
  }
  void OnBeginDrag(PointerEventData& data) override;
  void OnDrag(PointerEventData& data) override;
  void WhenEnabled() override;

 private:
  void Apply(float value, bool notify);
  void PlaceHandle();
  /// The finger's position along the bar's track, in canvas units.
  float AlongTrack(Vector2 screenPoint) const;

  Ref<RectTransform> _handleRect;
  ScrollbarDirection _direction = ScrollbarDirection::LeftToRight;
  float _value = 0, _size = 0.2f;
  int _numberOfSteps = 0;  // 0 or 1: any value; more: the value snaps to that many evenly spaced steps
  float _dragStartValue = 0, _dragStartAlong = 0;
};

}  // namespace Engine
