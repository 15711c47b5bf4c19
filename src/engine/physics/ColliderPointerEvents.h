#pragma once
// Pointer-down and pointer-up on colliders, in the Pointer stage. Down goes to the frontmost collider under the
// finger (UI over it does not stop it) on the mask's layers; up goes to the collider the press began on. Both reach
// every enabled behaviour of the collider's object that is a PointerTarget.
#include <map>

#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"

namespace Engine {

class Collider;
class ScreenToWorld;
struct Touch;

class ColliderPointerEvents {
 public:
  ColliderPointerEvents();
  ~ColliderPointerEvents();
  ColliderPointerEvents(const ColliderPointerEvents&) = delete;
  ColliderPointerEvents& operator=(const ColliderPointerEvents&) = delete;
  static ColliderPointerEvents& Current();

  /// What turns screen points into rays, cleared (nullptr) by its owner before it goes away. Without one the main
  /// camera does; with neither no pointer events are sent.
  void SetWorldCamera(const ScreenToWorld* camera) { _camera = camera; }
  LayerMask Mask() const { return _mask; }

 private:
  void Update();
  static void Deliver(Collider& collider, const Touch& touch, bool down);

  const ScreenToWorld* _camera = nullptr;
  LayerMask _mask = LayerMask::Everything();
  std::map<int, Ref<Collider>> _pressed;  // by finger
  int _stage = 0;
};

}  // namespace Engine
