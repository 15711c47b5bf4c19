#pragma once
#include "engine/core/Math.h"

namespace Engine {

/// Where a graphic draws: from its own space to window pixels, how many window pixels a unit of its space covers,
/// and the alpha of the canvas groups above it.
struct UiDrawContext {
  Matrix4 toWindow{1.0f};
  float pixelScale = 1;
  float groupAlpha = 1;
};

}  // namespace Engine
