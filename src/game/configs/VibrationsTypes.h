/*
 * The vibration kinds a caller can ask for, with their names as text.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace Zelmora::Tarnwick::Configs {

enum class VibrationsTypes { UIButtonClick = 0, RoundWin = 1, RoundLose = 2 };

// A new kind needs its pair here and a larger array size.
inline constexpr std::array<std::pair<std::string_view, VibrationsTypes>, 3> VibrationsTypesNames{{
    {"UIButtonClick", VibrationsTypes::UIButtonClick},
    {"RoundWin", VibrationsTypes::RoundWin},
    {"RoundLose", VibrationsTypes::RoundLose},
}};

}  // namespace Zelmora::Tarnwick::Configs
