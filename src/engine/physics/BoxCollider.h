#pragma once
#include "engine/physics/Collider.h"

namespace Engine {

template <class T>
class TypeBuilder;

class BoxCollider final : public Collider {
 public:
  static void Describe(TypeBuilder<BoxCollider>& type);
  /// Width and height in the object's units, before its scale.
  Vector2 Size() const { return _size; }
  void SetSize(Vector2 size) { _size = size; }
  ColliderShape WorldShape() const override { return Placed(ColliderShape::Kind::Box, _size * 0.5f, 0); }

 private:
  Vector2 _size{1, 1};
};

}  // namespace Engine
