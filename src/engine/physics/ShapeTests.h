#pragma once
#include "engine/physics/ColliderShape.h"

namespace Engine {

/// Whether two shapes overlap, whatever their planes.
bool ShapesOverlap(const ColliderShape& a, const ColliderShape& b);
bool ShapeContains(const ColliderShape& shape, Vector2 point);

}  // namespace Engine
