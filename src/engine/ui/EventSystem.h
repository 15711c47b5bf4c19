#pragma once
// Turns touches into UI events in the Pointer stage: enter and exit, down, up and click, and drags that begin once the
// finger has moved past the drag threshold; and the mouse wheel into scroll events. A touch hits the frontmost graphic
// under it that is a raycast target, on a canvas with a GraphicRaycaster, not under a canvas group that lets touches
// through, and inside its masks. Events go to enabled behaviours on active objects only, looked up again for each event
// through Refs, so a destroyed or deactivated element gets no more of them.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/PointerEventData.h"

namespace Engine {

class Graphic;
class SceneObject;
struct Touch;

class EventSystem {
 public:
  EventSystem();
  ~EventSystem();
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;
  static EventSystem& Current();

  /// The frontmost graphic that takes touches at a screen point, or nullptr.
  Graphic* Raycast(Vector2 screenPoint) const;
  /// Whether the finger is over a graphic that takes touches; also in the frame in which it lifts.
  bool IsPointerOverUI(int fingerId = 0) const;

  /// Movement in screen pixels before a press becomes a drag.
  float DragThreshold() const { return _dragThreshold; }

  /// The element that has keyboard focus (an input field after a click), or nothing.
  Ref<SceneObject> Selected() const { return _selected; }
  void SetSelected(SceneObject* object);

 private:
  void Update();
  void Process(const Touch& touch);
  /// Sends the wheel's turns since the last frame to the nearest scroll handler under the pointer.
  void ProcessWheel();
  void UpdateHover(PointerEventData& data, SceneObject* hit);

  std::map<int, PointerEventData> _pointers;
  std::map<int, std::vector<Ref<SceneObject>>> _hovered;
  Ref<SceneObject> _selected;
  float _dragThreshold = 10;
  int _stage = 0;
};

}  // namespace Engine
