#include "engine/ui/TextLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

struct Line {
  std::u32string_view text;
  float width = 0;
};

float Advance(Font& font, std::u32string_view text, float size) {
  float width = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    width += font.Glyph(text[i], size).advance;
    if (i > 0) width += font.Kerning(text[i - 1], text[i], size);
  }
  return width;
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsPartOfNumber(char32_t c) { return IsDigit(c) || c == U'.' || c == U',' || c == U'+' || c == U'-'; }

/// Where a cut between letters at `cut` lands when it must not split a number: before the number, or after it when
/// the number starts the line. A cut outside a number stays.
std::size_t CutOutsideNumbers(std::u32string_view line, std::size_t cut) {
  if (cut == 0 || cut >= line.size() || !IsPartOfNumber(line[cut - 1]) || !IsPartOfNumber(line[cut])) return cut;
  std::size_t start = cut, end = cut;
  while (start > 0 && IsPartOfNumber(line[start - 1])) --start;
  while (end < line.size() && IsPartOfNumber(line[end])) ++end;
  bool hasDigit = false;
  for (std::size_t i = start; i < end; ++i) hasDigit = hasDigit || IsDigit(line[i]);
  if (!hasDigit) return cut;
  return start > 0 ? start : end;
}

/// Breaks at newlines, and when wrapping, at the last space that keeps a line inside `width`; a word wider than
/// the line is broken between letters, but never inside a number, which is read whole or misread: a number wider
/// than the line runs past its side, so that best fit shrinks it.
std::vector<Line> BreakLines(Font& font, std::u32string_view text, float size, float width, bool wrap,
                             bool& brokeWord) {
  std::vector<Line> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(U'\n', start);
    if (end == std::u32string_view::npos) end = text.size();
    std::u32string_view paragraph = text.substr(start, end - start);
    while (wrap && Advance(font, paragraph, size) > width + 1e-3f) {
      std::size_t cut = paragraph.size();
      while (cut > 0 && Advance(font, paragraph.substr(0, cut), size) > width + 1e-3f) --cut;
      std::size_t space = paragraph.substr(0, cut + 1).rfind(U' ');
      std::size_t take, skip;
      if (space != std::u32string_view::npos && space > 0) {
        take = space;
        skip = space + 1;
      } else {
        brokeWord = true;
        take = skip = CutOutsideNumbers(paragraph, std::max<std::size_t>(cut, 1));
        if (skip < paragraph.size() && paragraph[skip] == U' ') ++skip;  // a number kept whole ends at a space
      }
      if (take >= paragraph.size()) break;  // a number that fills the rest of the paragraph stays whole
      lines.push_back({paragraph.substr(0, take), 0});
      paragraph = paragraph.substr(skip);
    }
    lines.push_back({paragraph, 0});
    start = end + 1;
  }
  for (auto& line : lines) line.width = Advance(font, line.text, size);
  return lines;
}

TextLayout LayOutAt(Font& font, std::u32string_view text, Rect rect, const TextSettings& settings, float size) {
  TextLayout layout;
  layout.fontSize = size;
  bool brokeWord = false;
  auto lines = BreakLines(font, text, size, rect.width, settings.wrap, brokeWord);
  const LineMetrics metrics = font.Line(size);
  const float step = metrics.lineHeight * settings.lineSpacing;
  layout.height = (lines.size() - 1) * step + metrics.ascender - metrics.descender;
  const int column = static_cast<int>(settings.alignment) % 3, row = static_cast<int>(settings.alignment) / 3;
  const float top = row == 0   ? rect.y + rect.height
                    : row == 1 ? rect.y + (rect.height + layout.height) / 2
                               : rect.y + layout.height;
  float widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto& line = lines[i];
    widest = std::max(widest, line.width);
    layout.lineWidths.push_back(line.width);
    float x = column == 0   ? rect.x
              : column == 1 ? rect.x + (rect.width - line.width) / 2
                            : rect.x + rect.width - line.width;
    const float baseline = top - metrics.ascender - i * step;
    for (std::size_t k = 0; k < line.text.size(); ++k) {
      if (k > 0) x += font.Kerning(line.text[k - 1], line.text[k], size);
      const GlyphMetrics glyph = font.Glyph(line.text[k], size);
      layout.glyphs.push_back({line.text[k], {x, baseline}, glyph});
      x += glyph.advance;
    }
  }
  layout.fits = !brokeWord && layout.height <= rect.height + 1e-3f && widest <= rect.width + 1e-3f;
  return layout;
}

}  // namespace

TextLayout LayOutText(Font& font, std::u32string_view text, Rect rect, const TextSettings& settings) {
  if (!settings.bestFit) return LayOutAt(font, text, rect, settings, settings.fontSize);
  const int largest = static_cast<int>(std::floor(settings.maxSize));
  const int smallest = std::max(1, static_cast<int>(std::ceil(settings.minSize)));
  for (int size = largest; size > smallest; --size) {
    auto layout = LayOutAt(font, text, rect, settings, static_cast<float>(size));
    if (layout.fits) return layout;
  }
  return LayOutAt(font, text, rect, settings, static_cast<float>(smallest));
}

}  // namespace Engine
