#pragma once

namespace Zelmora::Tarnwick::AppManagers {

/// When the virtual joystick is visible.
enum class DisplayOptions { ShowOnInput = 0, Always = 1, Hide = 2 };

}  // namespace Zelmora::Tarnwick::AppManagers
