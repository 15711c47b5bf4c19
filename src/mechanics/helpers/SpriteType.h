#pragma once

namespace Zelmora::Tarnwick::Scripts::Helpers {

/// What a tap does to a tappable picture: re-roll it, enter its digit, or turn it. The values keep their gaps.
enum class SpriteType { Clicked = 0, Reader = 4, Rotate = 6 };

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
