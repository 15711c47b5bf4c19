/*
 * Keeps a collider in the current PhysicsWorld while it is enabled, and computes its flat world
 * shape from the transform at each request, so a moved object needs no notification.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/ShapeTests.h"

namespace Engine {

int Collider::Layer() const { return Owner().Layer(); }

bool Collider::OverlapPoint(Vector2 worldPoint) const { return ShapeContains(WorldShape(), worldPoint); }

void Collider::WhenEnabled() { PhysicsWorld::Current().Add(*this); }
void Collider::WhenDisabled() { PhysicsWorld::Current().Remove(*this); }

ColliderShape Collider::Placed(ColliderShape::Kind kind, Vector2 halfSize, float radius) const {
  auto& transform = GetTransform();
  const Vector3 scale = transform.LossyScale();
  const Vector3 right = transform.Rotation() * Vector3(1, 0, 0);
  const Vector3 center = transform.TransformPoint(Vector3(_offset, 0));
  ColliderShape shape;
  shape.kind = kind;
  shape.center = {center.x, center.y};
  shape.z = center.z;
  // The angle is that of the rotated x axis: a quarter turn about z gives right = (0, 1) and
  // atan2(1, 0) = pi/2.
  shape.angle = std::atan2(right.y, right.x);
  shape.halfSize = {halfSize.x * std::abs(scale.x), halfSize.y * std::abs(scale.y)};
  // The larger scale keeps a circle round: radius 0.5 at scale (2, -3) becomes 1.5.
  shape.radius = radius * std::max(std::abs(scale.x), std::abs(scale.y));
  return shape;
}

}  // namespace Engine
