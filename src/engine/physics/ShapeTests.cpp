/*
 * Builds temporary Box2D shapes from ColliderShapes and uses only the library's geometry tests,
 * without a Box2D world or bodies.
 */
#include "engine/physics/ShapeTests.h"

#include <box2d/box2d.h>

namespace Engine {
namespace {

// The shape pointer refers to a member of the same object, so a Placed is filled where it stands
// and must not be copied afterwards.
struct Placed {
  b2PolygonShape box;
  b2CircleShape circle;
  b2Transform transform;
  const b2Shape* shape;
};

void Place(const ColliderShape& source, Placed& placed) {
  placed.transform.Set(b2Vec2(source.center.x, source.center.y), source.angle);
  if (source.kind == ColliderShape::Kind::Box) {
    // The floor keeps a box flattened by a zero scale a valid polygon: a half width of 0 becomes
    // 0.0001.
    placed.box.SetAsBox(std::max(source.halfSize.x, 1e-4f), std::max(source.halfSize.y, 1e-4f));
    placed.shape = &placed.box;
  } else {
    placed.circle.m_radius = source.radius;
    placed.shape = &placed.circle;
  }
}

}  // namespace

bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b) {
  Placed first, second;
  Place(a, first);
  Place(b, second);
  return b2TestOverlap(first.shape, 0, second.shape, 0, first.transform, second.transform);
}

bool ShapeContains(const ColliderShape& shape, Vector2 point) {
  Placed placed;
  Place(shape, placed);
  return placed.shape->TestPoint(placed.transform, b2Vec2(point.x, point.y));
}

}  // namespace Engine
