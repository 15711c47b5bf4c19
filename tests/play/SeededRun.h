#pragma once
// The size and the seed of a long seeded run. Its short form is part of every test pass; TARNWICK_FULL_SIZE=1 plays
// the full size. A run prints its seed, and TARNWICK_SEED=<seed> plays that run again.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

namespace Play {

/// True when TARNWICK_FULL_SIZE=1.
inline bool FullSize() {
  const char* full = std::getenv("TARNWICK_FULL_SIZE");
  return full && std::string(full) == "1";
}

inline long RunSize(long shortSize, long fullSize) { return FullSize() ? fullSize : shortSize; }

/// TARNWICK_SEED when it is set, else a new seed; printed and recorded either way.
inline std::uint64_t RunSeed(const std::string& run) {
  std::uint64_t seed = 0;
  if (const char* given = std::getenv("TARNWICK_SEED"); given && *given)
    seed = std::stoull(given);
  else
    seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) % 1000000007;
  std::cout << run << ": TARNWICK_SEED=" << seed << (FullSize() ? " TARNWICK_FULL_SIZE=1" : "") << std::endl;
  ::testing::Test::RecordProperty("seed", std::to_string(seed));
  return seed;
}

/// What a failure says of the run, so that it can be played again.
inline std::string SeedNote(std::uint64_t seed) {
  return "seed " + std::to_string(seed) + " (TARNWICK_SEED=" + std::to_string(seed) + " plays this run again)";
}

}  // namespace Play
