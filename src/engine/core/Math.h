#pragma once
// Value types shared by the whole engine. World units are metres of the room; screen units are pixels with
// the origin at the bottom left, as the cameras and touches report them.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace Engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

/// Linear RGBA, each channel 0..1, not premultiplied.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  /// "#RRGGBB" or "#RRGGBBAA"; throws std::invalid_argument on anything else.
  static Color FromHex(const char* hex);
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;
};

/// The largest whole number that a float clamped to it converts to an int as: 2^30, which a float and an int both hold
/// exactly. A size or count past what an int holds would otherwise convert to nothing defined.
inline constexpr float LargestWholeFloat = 1 << 30;

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace Engine
