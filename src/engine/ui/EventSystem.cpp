/*
 * Runs once per Pointer stage: each touch is hit-tested against the drawn UI, compared with what
 * is remembered for its finger, and turned into handler calls, after which the wheel is handled.
 * Per-finger state lives in two maps keyed by finger id, one for the press and drag and one for
 * the hovered objects; both entries are created when a finger is first processed and erased when
 * it lifts. Targets are found by climbing from the hit object to the nearest ancestor with a
 * suitable handler, and calls go through Send, which resolves the reference afresh.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/input/RawInput.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiPass.h"

namespace Engine {
namespace {

/// The first enabled behaviour on the object that implements H.
template <class H>
H* HandlerOn(SceneObject& object) {
  if (!object.ActiveInHierarchy()) return nullptr;
  for (auto* behaviour : object.GetComponents<Behaviour>())
    if (auto* handler = dynamic_cast<H*>(behaviour); handler && behaviour->IsActiveAndEnabled()) return handler;
  return nullptr;
}

/// The nearest object from `start` up that has a handler of type H.
template <class H>
SceneObject* FindHandler(SceneObject* start) {
  for (auto* object = start; object; object = object->Parent())
    if (HandlerOn<H>(*object)) return object;
  return nullptr;
}

// An exception from a handler is logged here and goes no further, so the remaining events of the
// touch are still sent and the state kept for the finger is still updated or erased.
template <class H, class Call>
void Send(const Ref<SceneObject>& target, Call call) {
  auto* object = target.TryGet();
  if (!object || object->IsDestroyed()) return;
  if (auto* handler = HandlerOn<H>(*object)) {
    try {
      call(*handler);
    } catch (...) {
      Logger::CurrentException("UI event");
    }
  }
}

// Disabled canvases are passed over, so an object inside one is judged by the next enabled canvas
// above it.
SceneObject* NearestCanvasObject(SceneObject& object) {
  for (auto* at = &object; at; at = at->Parent())
    if (auto* canvas = at->GetComponent<Canvas>(); canvas && canvas->Enabled()) return at;
  return nullptr;
}

}  // namespace

EventSystem::EventSystem() {
  _stage = Application::Current().OnStage(FrameStage::Pointer, [this] { Update(); });
}

EventSystem::~EventSystem() {
  // The stage callback captures this, so it has to be removed before the object goes; when the
  // application is already gone there is nothing to remove it from.
  if (Application::Exists()) Application::Current().RemoveStage(_stage);
}

EventSystem& EventSystem::Current() { return Application::Current().Static<EventSystem>(); }

Graphic* EventSystem::Raycast(Vector2 screenPoint) const {
  auto passes = CollectUiPasses();
  // Passes and their graphics are walked from last to first because later ones are drawn on top,
  // so the first match is the frontmost.
  for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
    const float scale = pass->canvas->ScaleFactor();
    for (std::size_t i = pass->graphics.size(); i-- > 0;) {
      auto* graphic = pass->graphics[i];
      if (!graphic->RaycastTarget()) continue;
      auto& object = graphic->Owner();
      auto* canvasObject = NearestCanvasObject(object);
      if (!canvasObject || !canvasObject->GetComponent<GraphicRaycaster>()) continue;
      if (!CanvasGroup::BlocksRaycastsAt(object)) continue;
      // A negative index means the graphic has no clip. Clips are compared in screen pixels, but
      // the rect test wants canvas units: at scale 2, a touch at pixel 300 is tested at 150.
      const int clip = pass->clipOf[i];
      if (clip >= 0 && !pass->clips[clip].Contains(screenPoint)) continue;
      if (graphic->Rect().ContainsCanvasPoint(screenPoint / scale)) return graphic;
    }
  }
  return nullptr;
}

bool EventSystem::IsPointerOverUI(int fingerId) const {
  const Touch* touch = Input::Current().FindTouch(fingerId);
  return touch && Raycast(touch->position) != nullptr;
}

void EventSystem::SetSelected(SceneObject* object) { _selected = Ref<SceneObject>(object); }

void EventSystem::Update() {
  // Iterates over a copy, so the loop stays valid even if a handler causes the touch list to
  // change.
  for (const Touch& touch : std::vector<Touch>(Input::Current().Touches())) Process(touch);
  ProcessWheel();
}

void EventSystem::ProcessWheel() {
  auto& wheel = Application::Current().Static<RawWheelQueue>();
  // The turn is copied and the queue cleared before any handler runs, so each turn is sent at most
  // once, and is dropped if nothing under the pointer scrolls.
  const RawWheelQueue turned = wheel;
  wheel.delta = {0, 0};
  if (turned.delta == Vector2(0, 0)) return;
  Graphic* graphic = Raycast(turned.position);
  Ref<SceneObject> target(FindHandler<ScrollHandler>(graphic ? &graphic->Owner() : nullptr));
  PointerEventData data;
  data.fingerId = -1;
  data.position = data.pressPosition = turned.position;
  data.scrollDelta = turned.delta;
  data.pointerEnter = Ref<SceneObject>(graphic ? &graphic->Owner() : nullptr);
  Send<ScrollHandler>(target, [&](auto& h) { h.OnScroll(data); });
}

// Compares the old and new chains of objects from the hit up to the root and notifies only the
// differences. Moving from child A to its sibling B sends exit to A and enter to B, while their
// shared parent hears nothing. Exits run from the innermost object outwards, enters from the
// outermost inwards. A null hit gives an empty chain, so everything still hovered gets an exit.
void EventSystem::UpdateHover(PointerEventData& data, SceneObject* hit) {
  std::vector<Ref<SceneObject>> chain;
  for (auto* object = hit; object; object = object->Parent()) chain.emplace_back(object);
  auto& hovered = _hovered[data.fingerId];
  auto contains = [](auto& list, auto& ref) { return std::find(list.begin(), list.end(), ref) != list.end(); };
  auto old = hovered;
  hovered = chain;
  data.pointerEnter = Ref<SceneObject>(hit);
  for (auto& ref : old)
    if (!contains(chain, ref)) Send<PointerExitHandler>(ref, [&](auto& h) { h.OnPointerExit(data); });
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!contains(old, *it)) Send<PointerEnterHandler>(*it, [&](auto& h) { h.OnPointerEnter(data); });
}

void EventSystem::Process(const Touch& touch) {
  auto& data = _pointers[touch.fingerId];
  data.fingerId = touch.fingerId;
  // Must be computed before the position is overwritten; on a new touch there is no earlier
  // position, so the Began branch resets it to zero.
  data.delta = touch.position - data.position;
  data.position = touch.position;
  Graphic* graphic = Raycast(touch.position);
  SceneObject* hit = graphic ? &graphic->Owner() : nullptr;
  const bool lifting = touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;

  if (touch.phase == TouchPhase::Began) {
    data.delta = {0, 0};
    data.pressPosition = touch.position;
    data.dragging = false;
    UpdateHover(data, hit);
    SceneObject* press = FindHandler<PointerDownHandler>(hit);
    // An element that handles only clicks still has to be remembered as pressed, or the comparison
    // on release could not match it.
    if (!press) press = FindHandler<PointerClickHandler>(hit);
    data.pointerPress = Ref<SceneObject>(press);
    data.eligibleForClick = press != nullptr;
    data.pointerDrag = Ref<SceneObject>(FindHandler<DragHandler>(hit));
    // Pressing anything but the selected object clears the selection. This comes before
    // OnPointerDown, so a handler that selects its object there keeps it.
    if (!_selected || press != _selected.TryGet()) _selected = Ref<SceneObject>(nullptr);
    Send<PointerDownHandler>(data.pointerPress, [&](auto& h) { h.OnPointerDown(data); });
    Send<InitializePotentialDragHandler>(data.pointerDrag, [&](auto& h) { h.OnInitializePotentialDrag(data); });
    return;
  }

  if (!lifting) UpdateHover(data, hit);
  // Distance is measured straight from the press position, not along the path: with a threshold of
  // 10, an offset of (6, 8) is just enough.
  if (data.pointerDrag && !data.dragging && glm::length(touch.position - data.pressPosition) >= DragThreshold()) {
    data.dragging = true;
    Send<BeginDragHandler>(data.pointerDrag, [&](auto& h) { h.OnBeginDrag(data); });
    if (data.pointerPress != data.pointerDrag) {  // a drag of something else takes the press away
      Send<PointerUpHandler>(data.pointerPress, [&](auto& h) { h.OnPointerUp(data); });
      data.pointerPress = nullptr;
      data.eligibleForClick = false;
    }
  }
  if (data.dragging && touch.deltaPosition != Vector2(0, 0))
    Send<DragHandler>(data.pointerDrag, [&](auto& h) { h.OnDrag(data); });

  if (!lifting) return;
  // On release the order is up, click, end of drag, then the exits. A click needs the nearest
  // click handler under the finger to be the object that was pressed, and a canceled touch gives
  // none.
  Send<PointerUpHandler>(data.pointerPress, [&](auto& h) { h.OnPointerUp(data); });
  auto* clickTarget = FindHandler<PointerClickHandler>(hit);
  if (touch.phase == TouchPhase::Ended && data.eligibleForClick && clickTarget &&
      Ref<SceneObject>(clickTarget) == data.pointerPress)
    Send<PointerClickHandler>(data.pointerPress, [&](auto& h) { h.OnPointerClick(data); });
  if (data.dragging) Send<EndDragHandler>(data.pointerDrag, [&](auto& h) { h.OnEndDrag(data); });
  UpdateHover(data, nullptr);
  // Erased last, because data refers to this map entry and the sends above still use it.
  _pointers.erase(touch.fingerId);
  _hovered.erase(touch.fingerId);
}

}  // namespace Engine
