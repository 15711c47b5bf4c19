/*
 * Turns +z by the world rotation, so parents steer the light too.
 */
#include "engine/graphics/Light.h"

#include "engine/core/Transform.h"

namespace Engine {

Vector3 Light::Direction() const { return GetTransform().Rotation() * Vector3(0, 0, 1); }

}  // namespace Engine
