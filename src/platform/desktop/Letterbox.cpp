/*
 * Computes the centred area that shows the phone's picture undistorted in a window, and converts
 * points and rectangles between the two. Fit builds the value that the conversions read. For an
 * empty phone or window it leaves the area at zero, and ToPhone then answers with the origin
 * instead of dividing by zero.
 */
#include "platform/desktop/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace Engine {

Letterbox Letterbox::Fit(glm::ivec2 phoneSize, glm::ivec2 windowSize) {
  Letterbox box;
  box.phoneSize = phoneSize;
  if (phoneSize.x <= 0 || phoneSize.y <= 0 || windowSize.x <= 0 || windowSize.y <= 0) return box;
  // The tighter direction decides. A 1080 by 2400 phone in a 1920 by 1080 window gets scale 0.45,
  // so the area is 486 by 1080 and starts at x 717.
  const double scale =
      std::min(static_cast<double>(windowSize.x) / phoneSize.x, static_cast<double>(windowSize.y) / phoneSize.y);
  const int width = std::clamp(static_cast<int>(std::lround(phoneSize.x * scale)), 1, windowSize.x);
  const int height = std::clamp(static_cast<int>(std::lround(phoneSize.y * scale)), 1, windowSize.y);
  box.area = {(windowSize.x - width) / 2, (windowSize.y - height) / 2, width, height};
  return box;
}

Vector2 Letterbox::ToPhone(Vector2 windowPixel) const {
  if (area.z <= 0 || area.w <= 0) return {0, 0};
  return {(windowPixel.x - area.x) * phoneSize.x / static_cast<float>(area.z),
          (windowPixel.y - area.y) * phoneSize.y / static_cast<float>(area.w)};
}

Vector2 Letterbox::ToWindow(Vector2 phonePixel) const {
  if (phoneSize.x <= 0 || phoneSize.y <= 0) return {0, 0};
  return {area.x + phonePixel.x * area.z / static_cast<float>(phoneSize.x),
          area.y + phonePixel.y * area.w / static_cast<float>(phoneSize.y)};
}

glm::ivec4 Letterbox::ToWindow(const Rect& phoneRect) const {
  const Vector2 low = ToWindow(Vector2{phoneRect.x, phoneRect.y});
  const Vector2 high = ToWindow(Vector2{phoneRect.x + phoneRect.width, phoneRect.y + phoneRect.height});
  // Rounding the low edge down and the high edge up keeps partly covered pixels: edges at 717.45
  // and 719.2 become 717 and 720.
  const int x0 = static_cast<int>(std::floor(low.x)), y0 = static_cast<int>(std::floor(low.y));
  const int x1 = static_cast<int>(std::ceil(high.x)), y1 = static_cast<int>(std::ceil(high.y));
  return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

}  // namespace Engine
