#pragma once
// Glyph metrics, the one thing text layout needs from a device. Both devices answer from the same font file, so text
// measures alike in a test and in the window.
#include <memory>

namespace Engine {

struct GlyphMetrics {
  float advance = 0;        // pen movement, pixels
  float left = 0, top = 0;  // bitmap offset from the pen on the baseline, y up
  float width = 0, height = 0;
};

struct LineMetrics {
  float ascender = 0, descender = 0, lineHeight = 0;  // pixels; descender is negative
};

class Font {
 public:
  virtual ~Font() = default;
  virtual GlyphMetrics Glyph(char32_t codepoint, float pixelSize) = 0;
  virtual float Kerning(char32_t left, char32_t right, float pixelSize) = 0;
  virtual LineMetrics Line(float pixelSize) = 0;
};

}  // namespace Engine
