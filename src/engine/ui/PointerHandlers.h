#pragma once
// The UI events a behaviour can take, each an interface of one method. The event system looks for the first enabled
// behaviour that implements one, from the hit object up through its parents.
#include "engine/ui/PointerEventData.h"

namespace Engine {

struct PointerEnterHandler {
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& data) = 0;
};
struct PointerExitHandler {
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& data) = 0;
};
struct PointerDownHandler {
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& data) = 0;
};
struct PointerUpHandler {
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& data) = 0;
};
struct PointerClickHandler {
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& data) = 0;
};
/// At the press, to what would drag, before any drag begins: a scroll view stops coasting here.
struct InitializePotentialDragHandler {
  virtual ~InitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& data) = 0;
};
struct BeginDragHandler {
  virtual ~BeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& data) = 0;
};
struct DragHandler {
  virtual ~DragHandler() = default;
  virtual void OnDrag(PointerEventData& data) = 0;
};
struct EndDragHandler {
  virtual ~EndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& data) = 0;
};

/// A turn of the mouse wheel over the element; the notches are in scrollDelta.
struct ScrollHandler {
  virtual ~ScrollHandler() = default;
  virtual void OnScroll(PointerEventData& data) = 0;
};

}  // namespace Engine
