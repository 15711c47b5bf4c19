#pragma once
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;

/// One finger as the UI sees it; positions in screen pixels from the bottom left.
struct PointerEventData {
  int fingerId = 0;
  Vector2 position{0, 0};
  Vector2 delta{0, 0};
  Vector2 pressPosition{0, 0};
  Vector2 scrollDelta{0, 0};      // wheel notches this frame: x to the right, y away from the player
  Ref<SceneObject> pointerEnter;  // the object under the finger that the hit graphic is on
  Ref<SceneObject> pointerPress;  // what the press went to
  Ref<SceneObject> pointerDrag;   // what drags
  bool dragging = false;
  bool eligibleForClick = false;
};

}  // namespace Engine
