#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>

namespace Engine {

/// A set of layers 0..31, one bit each.
struct LayerMask {
  std::uint32_t bits = 0;

  static constexpr LayerMask Everything() { return {0xFFFFFFFFu}; }
  static constexpr LayerMask Nothing() { return {0}; }
  static constexpr LayerMask Of(int layer) { return {layer >= 0 && layer < 32 ? 1u << layer : 0u}; }
  /// The layers of these names in the running application's table; throws for an unknown name.
  static LayerMask FromNames(std::initializer_list<std::string> names);
  constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer & 1u); }
  constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
  constexpr LayerMask operator~() const { return {~bits}; }
  friend constexpr bool operator==(LayerMask, LayerMask) = default;
};

}  // namespace Engine
