/*
 * Groups two ints into a small value type whose operators return new pairs and leave their
 * operands alone. Conversions to glm vectors are explicit, so integer code turns into float code
 * only where a caller asks for it. Random picks come from the current application's generator, so
 * GetRandom needs a running application, unlike the arithmetic.
 */
#pragma once
// An integer 2-vector with per-component arithmetic and bounds checks.
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <fmt/format.h>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Application.h"

namespace Kestrine::Common {

struct Int2 {
  int x = 0, y = 0;

  constexpr Int2() = default;
  constexpr Int2(int _x, int _y) : x(_x), y(_y) {}
  static constexpr Int2 zero() { return {0, 0}; }
  static constexpr Int2 right() { return {1, 0}; }
  static constexpr Int2 up() { return {0, 1}; }
  static constexpr Int2 one() { return {1, 1}; }

  // Draws x before y; swapping the draws would change the pair that a given generator state
  // yields.
  Int2 GetRandom() const {
    auto& random = Engine::Application::Current().GetRandom();
    int rx = random.Range(0, x);
    return {rx, random.Range(0, y)};
  }
  Int2 Abs() const { return {std::abs(x), std::abs(y)}; }
  int GetAmount() const { return x * y; }
  // Upper bounds are exclusive: bounds (3, 2) accept (2, 1) but reject (3, 1), and a bound of zero
  // or less accepts nothing.
  bool CheckIfInBounds(Int2 bounds) const { return x >= 0 && x < bounds.x && y >= 0 && y < bounds.y; }

  constexpr Int2 operator-() const { return {-x, -y}; }
  constexpr Int2 operator+(Int2 b) const { return {x + b.x, y + b.y}; }
  constexpr Int2 operator-(Int2 b) const { return {x - b.x, y - b.y}; }
  constexpr Int2 operator*(Int2 b) const { return {x * b.x, y * b.y}; }
  Int2 operator/(Int2 b) const {
    if (b.x == 0 || b.y == 0) throw std::domain_error("Attempted to divide by zero.");
    // For example, (7, -7) / (2, 2) gives (3, -3).
    return {x / b.x, y / b.y};  // truncates toward zero
  }
  constexpr Int2 operator*(int b) const { return {x * b, y * b}; }
  glm::vec2 operator*(glm::vec2 b) const { return {static_cast<float>(x) * b.x, static_cast<float>(y) * b.y}; }
  constexpr bool operator==(const Int2&) const = default;
  explicit operator glm::vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
  explicit operator glm::vec3() const { return {static_cast<float>(x), static_cast<float>(y), 0.0f}; }

  std::string ToString() const {
    return fmt::format("(<color=red><b>{0}</b></color>:<color=#00db03><b>{1}</b></color>)", x, y);
  }
  std::string ToStringRaw() const { return fmt::format("({0}:{1})", x, y); }
};

}  // namespace Kestrine::Common
