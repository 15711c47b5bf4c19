/*
 * Adds up unscaled frame time multiplied by degreesPerSecond and writes the sum as the local Z
 * rotation.
 */
#include "screens/Spin.h"

#include <cmath>

#include "engine/core/Application.h"
#include "engine/core/Transform.h"

namespace Zelmora::Tarnwick::Gui {

void Spin::EveryFrame() {
  const auto step = Engine::Application::Current().GetTime().UnscaledDeltaTime() * degreesPerSecond;
  // The wrap keeps the angle below a full turn: 350 plus 20 becomes 10.
  _angle = std::fmod(_angle + static_cast<float>(step), 360.0f);
  GetTransform().SetLocalEulerAngles({0, 0, _angle});
}

}  // namespace Zelmora::Tarnwick::Gui
