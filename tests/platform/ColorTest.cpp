/*
 * Pins how hex strings become colours: a hash with six or eight digits parses, and anything else
 * throws.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Math.h"

namespace Engine {
namespace {

TEST(Color, ReadsHexWithAndWithoutAlpha) {
  EXPECT_EQ(Color::FromHex("#FF6B5E"), Color(1.0f, 0x6B / 255.0f, 0x5E / 255.0f, 1.0f));
  EXPECT_EQ(Color::FromHex("#23284a80"), Color(0x23 / 255.0f, 0x28 / 255.0f, 0x4A / 255.0f, 0x80 / 255.0f));
}

TEST(Color, RefusesAnythingElse) {
  // Five, seven and nine digits sit right beside the two accepted lengths.
  for (const char* bad : {"", "#", "FF6B5E", "#FF6B5", "#FF6B5E0", "#GG0000", "#FF6B5E801", " #FF6B5E"}) {
    EXPECT_THROW(Color::FromHex(bad), std::invalid_argument) << bad;
  }
  EXPECT_THROW(Color::FromHex(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace Engine
