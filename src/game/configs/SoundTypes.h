/*
 * Lists the sound types with their names. A dictionary gets one field per table entry, so a type
 * left out of the table cannot be read from an asset.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace Zelmora::Tarnwick::Configs {

enum class SoundTypes { UIButtonClick = 0, LevelCompleted = 1, LevelFailed = 2, Collision = 3 };

inline constexpr std::array<std::pair<std::string_view, SoundTypes>, 4> SoundTypesNames{{
    {"UIButtonClick", SoundTypes::UIButtonClick},
    {"LevelCompleted", SoundTypes::LevelCompleted},
    {"LevelFailed", SoundTypes::LevelFailed},
    {"Collision", SoundTypes::Collision},
}};

}  // namespace Zelmora::Tarnwick::Configs
