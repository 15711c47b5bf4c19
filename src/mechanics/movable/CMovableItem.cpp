/*
 * Tracks the press on an item and, on release, returns an unfinished item marked _isReturned to
 * the world position it had at creation.
 */
#include "mechanics/movable/CMovableItem.h"

namespace Zelmora::Tarnwick::Scripts::Components {

void CMovableItem::OnComponentCreation() { _startTransformPosition = GetTransform().Position(); }

void CMovableItem::OnPointerDown(const Engine::Touch&) { IsBeginMove = true; }

void CMovableItem::OnPointerUp(const Engine::Touch&) {
  for (bool mode : {_isAllAxis, _isXAxis, _isYAxis})
    if (mode && !IsEndMove.Value() && _isReturned) GetTransform().SetPosition(_startTransformPosition);
  // Cleared last, so subscribers to the release see the restored position.
  IsBeginMove = false;
}

}  // namespace Zelmora::Tarnwick::Scripts::Components
