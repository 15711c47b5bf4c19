#pragma once
#include <filesystem>

#include "engine/core/Math.h"

namespace Engine {

/// The natural size of a piece of art: the width and height attributes of its SVG file, in pixels of the
/// 1080 x 1920 design screen (96 pixels a world unit). Cached by path; throws std::runtime_error naming the file when
/// it cannot be read or has no size.
Vector2 ArtSize(const std::filesystem::path& svgFile);

}  // namespace Engine
