#pragma once
// The enabled colliders of one application: point and ray tests against a layer mask, and trigger enter and exit
// after each physics step's hooks. Made on first use through Current().
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/graphics/Camera.h"  // Ray
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace Engine {

class Collider;

class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;
  static PhysicsWorld& Current();

  /// The frontmost collider the ray meets on the mask's layers: the nearest along the ray, and of equals the one
  /// enabled first.
  std::optional<RaycastHit> Raycast(const Ray& ray, LayerMask mask = LayerMask::Everything()) const;
  /// Every hit, frontmost first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, LayerMask mask = LayerMask::Everything()) const;
  /// The straight-on test at a world point: the collider with the smallest z, then the one enabled first.
  std::optional<RaycastHit> OverlapPoint(Vector2 point, LayerMask mask = LayerMask::Everything()) const;

  void Add(Collider& collider);
  void Remove(Collider& collider);
  /// Finds what entered and left every trigger since the last step; the PhysicsStep stage runs it.
  void UpdateTriggers();

 private:
  std::vector<Ref<Collider>> _colliders;  // in the order they were enabled
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> _touching;
  int _stage = 0;
};

}  // namespace Engine
