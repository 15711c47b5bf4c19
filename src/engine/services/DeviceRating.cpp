#include "engine/services/DeviceRating.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

namespace Engine {

float MeasuredDeviceRating::Score() {
  using Clock = std::chrono::steady_clock;
  constexpr int Rounds = 5;
  constexpr std::size_t Cells = 1 << 16;
  std::vector<std::uint32_t> cells(Cells);
  double best = 0;
  volatile double sink = 0;
  for (int round = 0; round < Rounds; ++round) {
    const auto start = Clock::now();
    std::uint32_t state = 2463534242u + round;
    double sum = 0;
    for (std::size_t i = 0; i < Cells * 4; ++i) {  // a mix of integer, float and scattered memory work
      state ^= state << 13, state ^= state >> 17, state ^= state << 5;
      cells[state & (Cells - 1)] += state;
      sum += std::sqrt(static_cast<double>(state & 0xffff));
    }
    sink = sink + sum;
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    if (seconds > 0) best = std::max(best, 1.0 / seconds);
  }
  // Work units a second, scaled so that an ordinary desktop scores in the thousands.
  return static_cast<float>(best);
}

}  // namespace Engine
