/*
 * Lists the music types with their names; a new type needs a table entry too.
 */
#pragma once
#include <array>
#include <string_view>
#include <utility>

namespace Zelmora::Tarnwick::Configs {

enum class MusicTypes { DefaultMusic = 0 };

inline constexpr std::array<std::pair<std::string_view, MusicTypes>, 1> MusicTypesNames{{
    {"DefaultMusic", MusicTypes::DefaultMusic},
}};

}  // namespace Zelmora::Tarnwick::Configs
