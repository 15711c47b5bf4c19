#pragma once
#include <cstdint>
#include <random>

namespace Engine {

/// The application's seeded generator. Integer ranges exclude the upper bound (equal bounds give that bound);
/// float ranges include both bounds.
class Random {
 public:
  explicit Random(std::uint64_t seed = 0) : _engine(seed) {}
  void Seed(std::uint64_t seed) { _engine.seed(seed); }
  int Range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    return std::uniform_int_distribution<int>(min, maxExclusive - 1)(_engine);
  }
  float Range(float min, float max) {
    if (max <= min) return min;
    return min + (max - min) * Value();
  }
  /// Uniform in [0, 1], both included.
  float Value() { return static_cast<float>(_engine() >> 40) / static_cast<float>((1u << 24) - 1); }

 private:
  std::mt19937_64 _engine;
};

}  // namespace Engine
