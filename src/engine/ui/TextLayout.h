#pragma once
// Lines and glyph positions of a text in a rectangle, from the font's metrics alone, so a test measures text exactly
// as the window shows it.
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Font.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

template <class T>
class TypeBuilder;

struct TextSettings {
  static void Describe(TypeBuilder<TextSettings>& type);
  float fontSize = 14;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool wrap = true;  // false: lines run past the rectangle's sides
  float lineSpacing = 1;
  bool bestFit = false;  // the largest size from maxSize down to minSize that fits
  float minSize = 10, maxSize = 40;
};

struct PlacedGlyph {
  char32_t codepoint;
  Vector2 pen;  // the glyph's origin on its baseline, in the rectangle's space
  GlyphMetrics metrics;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> lineWidths;
  float fontSize = 0;
  float height = 0;   // of all lines
  bool fits = false;  // inside the rectangle, no word broken
};

TextLayout LayOutText(Font& font, std::u32string_view text, Rect rect, const TextSettings& settings);

}  // namespace Engine
