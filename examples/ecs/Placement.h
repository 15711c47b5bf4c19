#pragma once
#include <cmath>

#include "examples/ecs/CRotatingThing.h"

namespace Skarnel::Examples {

/// Puts the thing on its circle at its current angle, in the plane z = 0.
inline void PlaceOnCircle(Components::CRotatingThing& thing) {
  thing.Owner().GetTransform().SetPosition(
      Engine::Vector3(thing.CenterPosition.x + thing.Radius * std::cos(thing.CurrentAngle),
                      thing.CenterPosition.y + thing.Radius * std::sin(thing.CurrentAngle), 0));
}

}  // namespace Skarnel::Examples
