#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float CanvasScaler::ScaleFor(Vector2 screen) const {
  if (_mode == ScaleMode::ConstantPixelSize) return _scaleFactor > 0 ? _scaleFactor : 1;
  if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1;
  // Blends the two ratios in log space, so that half way between a 2x and a 0.5x screen is 1x.
  const float byWidth = std::log2(screen.x / _referenceResolution.x);
  const float byHeight = std::log2(screen.y / _referenceResolution.y);
  const float match = std::clamp(_match, 0.0f, 1.0f);
  return std::exp2(byWidth + (byHeight - byWidth) * match);
}

}  // namespace Engine
