#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

template <class T>
class TypeBuilder;

class CircleCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<CircleCollider>& type);
  /// In the object's units; scaled by the larger of its x and y scale.
  float Radius() const { return _radius; }
  ColliderShape WorldShape() const override { return Placed(ColliderShape::Kind::Circle, {0, 0}, _radius); }

 private:
  float _radius = 0.5f;
};

}  // namespace Engine
