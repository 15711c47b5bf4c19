#pragma once
// A 2D shape on a scene object, in the object's plane (its world z), following its transform. Its layer is the
// object's layer. A trigger reports what enters and leaves it, once a physics step.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderShape.h"
#include "engine/reactive/Subject.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Collider : public Behaviour {
 public:
  static void Describe(TypeBuilder<Collider>& type);
  Vector2 Offset() const { return _offset; }
  bool IsTrigger() const { return _isTrigger; }
  void SetIsTrigger(bool trigger) { _isTrigger = trigger; }
  int Layer() const;

  /// The shape where the transform puts it now.
  virtual ColliderShape WorldShape() const = 0;
  /// Whether the world point, on this collider's plane, is inside.
  bool OverlapPoint(Vector2 worldPoint) const;

  /// Raised after a physics step, with the other collider; on both colliders of a pair when either is a trigger.
  Subject<Ref<Collider>> OnTriggerEnter;
  Subject<Ref<Collider>> OnTriggerExit;

  void WhenEnabled() override;
  void WhenDisabled() override;

 protected:
  /// The transform's world position, z angle and scale, with the offset applied in the object's space.
  ColliderShape Placed(ColliderShape::Kind kind, Vector2 halfSize, float radius) const;

 private:
  Vector2 _offset{0, 0};
  bool _isTrigger = false;
};

}  // namespace Engine
