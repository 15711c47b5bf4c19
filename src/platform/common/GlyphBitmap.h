#pragma once
// A rendered glyph: 8-bit coverage, top row first, with the metrics it was rendered with.
#include <cstdint>
#include <vector>

#include "engine/graphics/Font.h"

namespace Engine {

struct GlyphBitmap {
  GlyphMetrics metrics;
  int width = 0, height = 0;           // pixels; equal to metrics.width and metrics.height
  std::vector<std::uint8_t> coverage;  // width * height bytes
};

}  // namespace Engine
