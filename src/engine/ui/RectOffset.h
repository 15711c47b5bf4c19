#pragma once

namespace Engine {

template <class T>
class TypeBuilder;

/// Space kept free inside a rectangle's edges, in canvas units.
struct RectOffset {
  float left = 0, right = 0, top = 0, bottom = 0;
  float Horizontal() const { return left + right; }
  float Vertical() const { return top + bottom; }
  static void Describe(TypeBuilder<RectOffset>& type);
  friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

}  // namespace Engine
