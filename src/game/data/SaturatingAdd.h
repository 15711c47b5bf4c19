#pragma once
#include <cstdint>
#include <limits>

namespace Zelmora::Tarnwick::AppManagers {

/// a + b, stopped at the limits of a 32-bit integer: levels, coins and counters never wrap.
constexpr int SaturatingAdd(int a, int b) {
  auto sum = static_cast<std::int64_t>(a) + b;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace Zelmora::Tarnwick::AppManagers
