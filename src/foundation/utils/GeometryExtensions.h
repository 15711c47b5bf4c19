/*
 * Compares vectors axis by axis, flattens them onto a plane and reaches into fixed-size arrays by
 * coordinate. For the arrays, x is the row and y the element within it, an order that access, size
 * and random choice share.
 */
#pragma once
// Small vector helpers and the two-dimensional array helpers on Int2 coordinates.
#include <cmath>
#include <stdexcept>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "foundation/utils/Int2.h"

namespace Kestrine::Common::Extensions {

class Vector2Extension {
 public:
  // The limit is inclusive and applies to each axis by itself, not to the distance: with sigma
  // 0.5, (0, 0) and (0.5, 0.5) match although they are about 0.71 apart.
  static bool ApproxEq(glm::vec2 a, glm::vec2 b, float sigma) {
    return std::abs(a.x - b.x) <= sigma && std::abs(a.y - b.y) <= sigma;
  }
  /// A float in [range.x, range.y].
  static float RandomInRange(glm::vec2 range) {
    return Engine::Application::Current().GetRandom().Range(range.x, range.y);
  }
};

class Vector3Extension {
 public:
  static glm::vec2 GetXZ(glm::vec3 v) { return {v.x, v.z}; }
  static glm::vec3 GetX0Z(glm::vec3 v) { return {v.x, 0, v.z}; }
  static glm::vec3 GetXY0(glm::vec3 v) { return {v.x, v.y, 0}; }
  static bool ApproxEq(glm::vec3 a, glm::vec3 b, float sigma) {
    return std::abs(a.x - b.x) <= sigma && std::abs(a.y - b.y) <= sigma && std::abs(a.z - b.z) <= sigma;
  }
};

/// On any array of N rows of M elements.
class TwoDimensionalArrayExtension {
 public:
  template <class T, std::size_t N, std::size_t M>
  static T& Get(T (&source)[N][M], Int2 coords) {
    // Nothing is checked here: the caller must ensure 0 <= x < N and 0 <= y < M.
    return source[coords.x][coords.y];
  }
  template <class T, std::size_t N, std::size_t M>
  static Int2 GetSize(T (&)[N][M]) {
    // For an int[3][5] this gives {3, 5}.
    return {static_cast<int>(N), static_cast<int>(M)};
  }
  template <class T, std::size_t N, std::size_t M>
  static bool CheckIfInBounds(Int2 coords, T (&source)[N][M]) {
    return coords.CheckIfInBounds(GetSize(source));
  }
  template <class T, std::size_t N, std::size_t M>
  static T& GetRandomElement(T (&source)[N][M]) {
    if constexpr (N == 0 || M == 0) {
      Engine::Logger::Error("Couldn't get random element. Source array is empty.");
      throw std::out_of_range("Index was outside the bounds of the array.");
    }
    auto& random = Engine::Application::Current().GetRandom();
    // Row and element are drawn separately, so one pick takes two numbers from the application's
    // random source.
    int x = random.Range(0, static_cast<int>(N));
    return source[x][random.Range(0, static_cast<int>(M))];
  }
};

}  // namespace Kestrine::Common::Extensions
