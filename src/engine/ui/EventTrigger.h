/*
 * Implements the pointer handler interfaces by forwarding each call to a subject of its own,
 * picked by event type. The event system finds this behaviour like any other handler, and
 * subscribers receive the event's data synchronously, inside that call.
 */
#pragma once
// Turns an element's pointer events into streams, for code that wants them without a behaviour of its own:
//   trigger.Entry(EventTriggerType::Drag).Subscribe([](const PointerEventData& data) { ... }).AddTo(bag);
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

// The values serve as indexes into the array of subjects, so they must stay consecutive from zero,
// and a new one needs EntryCount raised with it.
enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag, Scroll };

// Being a handler for all these events, an enabled trigger ends the upward search at its object
// even when nobody has subscribed: placed on an item inside a scrolling parent, it receives the
// drags and wheel turns that the parent would otherwise get.
class EventTrigger final : public Behaviour,
                           public PointerDownHandler,
                           public PointerUpHandler,
                           public PointerClickHandler,
                           public BeginDragHandler,
                           public DragHandler,
                           public EndDragHandler,
                           public ScrollHandler {
 public:
  static constexpr int EntryCount = 7;
  Subject<PointerEventData>& Entry(EventTriggerType type) { return _entries[static_cast<int>(type)]; }
  Observable<PointerEventData> OnBeginDragAsObservable() { return Entry(EventTriggerType::BeginDrag).AsObservable(); }
  Observable<PointerEventData> OnDragAsObservable() { return Entry(EventTriggerType::Drag).AsObservable(); }
  Observable<PointerEventData> OnEndDragAsObservable() { return Entry(EventTriggerType::EndDrag).AsObservable(); }

  void OnPointerDown(PointerEventData& data) override { Raise(EventTriggerType::PointerDown, data); }
  void OnPointerUp(PointerEventData& data) override { Raise(EventTriggerType::PointerUp, data); }
  void OnPointerClick(PointerEventData& data) override { Raise(EventTriggerType::PointerClick, data); }
  void OnBeginDrag(PointerEventData& data) override { Raise(EventTriggerType::BeginDrag, data); }
  void OnDrag(PointerEventData& data) override { Raise(EventTriggerType::Drag, data); }
  void OnEndDrag(PointerEventData& data) override { Raise(EventTriggerType::EndDrag, data); }
  void OnScroll(PointerEventData& data) override { Raise(EventTriggerType::Scroll, data); }

 private:
  void Raise(EventTriggerType type, const PointerEventData& data) { Entry(type).OnNext(data); }
  std::array<Subject<PointerEventData>, EntryCount> _entries;
};

}  // namespace Engine
