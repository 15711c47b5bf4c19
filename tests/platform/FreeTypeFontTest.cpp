/*
 * Checks the font wrapper against one real font: metrics scale with the pixel size, two instances
 * agree, bitmaps fit the metrics, and a file that is no font throws on construction. Expectations
 * are relations or loose bounds, not stored glyph measurements.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "platform/common/FreeTypeFont.h"

namespace Engine {
namespace {

TEST(FreeTypeFont, MetricsAreScaledUnhintedPixels) {
  FreeTypeFont font(TARNWICK_TEST_FONT);
  const GlyphMetrics small = font.Glyph(U'H', 20), large = font.Glyph(U'H', 40);
  EXPECT_GT(small.advance, 5);
  // With steps of 1/64 pixel, rounding to the nearest is off by up to 1/128. Doubled for the small
  // size and added to the large one's own error, that is 3/128, just under the 1/32 allowed.
  EXPECT_NEAR(large.advance, small.advance * 2, 1.0 / 32);  // 26.6 rounding only
  EXPECT_GT(small.height, 10);
  EXPECT_NEAR(small.top, small.height, 1);  // H stands on the baseline
  const LineMetrics line = font.Line(20);
  EXPECT_GT(line.ascender, 0);
  EXPECT_LT(line.descender, 0);
  EXPECT_GE(line.lineHeight, line.ascender - line.descender);
  EXPECT_FLOAT_EQ(font.Line(40).ascender, line.ascender * 2);
}

TEST(FreeTypeFont, GivesTheSameNumbersToEveryCaller) {
  FreeTypeFont first(TARNWICK_TEST_FONT), second(TARNWICK_TEST_FONT);
  second.Glyph(U'W', 33.5f);  // a different size selected in between must not matter
  for (const char32_t codepoint : {U'A', U'g', U'Ж', U' '}) {
    const GlyphMetrics a = first.Glyph(codepoint, 24), b = second.Glyph(codepoint, 24);
    EXPECT_EQ(a.advance, b.advance);
    EXPECT_EQ(a.left, b.left);
    EXPECT_EQ(a.top, b.top);
    EXPECT_EQ(a.width, b.width);
    EXPECT_EQ(a.height, b.height);
    EXPECT_EQ(first.Kerning(U'A', codepoint, 24), second.Kerning(U'A', codepoint, 24));
  }
}

TEST(FreeTypeFont, RendersCoverageMatchingItsMetrics) {
  FreeTypeFont font(TARNWICK_TEST_FONT);
  const GlyphBitmap bitmap = font.Render(U'Ж', 32);  // the game speaks Russian too
  const GlyphMetrics metrics = font.Glyph(U'Ж', 32);
  EXPECT_EQ(bitmap.width, metrics.width);
  EXPECT_EQ(bitmap.height, metrics.height);
  EXPECT_EQ(bitmap.metrics.advance, metrics.advance);
  ASSERT_EQ(bitmap.coverage.size(), static_cast<std::size_t>(bitmap.width * bitmap.height));
  EXPECT_EQ(*std::max_element(bitmap.coverage.begin(), bitmap.coverage.end()), 255);
  // A space has no pixels at all, yet must still move the pen.
  const GlyphBitmap space = font.Render(U' ', 32);
  EXPECT_EQ(space.width * space.height, 0);
  EXPECT_GT(space.metrics.advance, 0);
}

TEST(FreeTypeFont, RefusesAFileThatIsNoFont) {
  EXPECT_THROW(FreeTypeFont("/nonexistent/font.ttf"), std::runtime_error);
  // This source file exists and can be read, so here the refusal comes from its content and not
  // from a missing path.
  EXPECT_THROW(FreeTypeFont(__FILE__), std::runtime_error);
}

}  // namespace
}  // namespace Engine
