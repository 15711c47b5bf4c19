#pragma once
#include <array>
#include <string>

namespace Zelmora::GameGraphics {

/// The game's graphics quality. Its names are the keys of the quality table and the names of the engine's levels.
enum class Quality { Low = 0, Medium = 1, High = 2, Ultra = 3 };

inline constexpr std::array<const char*, 4> QualityNames{"Low", "Medium", "High", "Ultra"};

inline std::string QualityName(Quality quality) { return QualityNames.at(static_cast<int>(quality)); }

}  // namespace Zelmora::GameGraphics
