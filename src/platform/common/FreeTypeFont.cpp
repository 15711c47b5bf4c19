/*
 * Measures and rasterises glyphs of one font face through FreeType. A glyph passes through
 * SelectSize, Load and RenderLoaded, which share the face's single glyph slot and its current
 * size, so these steps must run in that order with nothing loaded in between. Glyph and Render
 * both store the resulting metrics in one cache, while Kerning and Line bypass it.
 */
#include "platform/common/FreeTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <bit>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

// FreeType's 26.6 fixed point has 64 units to the pixel: 96 becomes 1.5.
constexpr float FromFixed(FT_Pos value) { return static_cast<float>(value) / 64.0f; }

// The codepoint fills the upper 32 bits and the float's exact bits the lower: 'A' at 16 pixels
// gives 0x41 above 0x41800000. Sizes that differ in the last bit are therefore separate entries.
std::uint64_t Key(char32_t codepoint, float pixelSize) {
  return (static_cast<std::uint64_t>(codepoint) << 32) | std::bit_cast<std::uint32_t>(pixelSize);
}

// No hinting: advances keep their fractions and do not depend on the rasteriser's state.
constexpr FT_Int32 LoadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

}  // namespace

struct FreeTypeFont::Library {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // The face belongs to the library and has to be released before it. The null checks cover a
  // constructor that failed halfway.
  ~Library() {
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
  }
};

// _library is already a complete member when the body throws, so its destructor frees whatever had
// been opened.
FreeTypeFont::FreeTypeFont(const std::filesystem::path& path) : _library(std::make_unique<Library>()) {
  if (FT_Init_FreeType(&_library->library) != 0) throw std::runtime_error("cannot start the font rasteriser");
  if (FT_New_Face(_library->library, path.c_str(), 0, &_library->face) != 0) {
    throw std::runtime_error("cannot read the font " + path.string());
  }
  if (!FT_IS_SCALABLE(_library->face)) throw std::runtime_error("the font is not scalable: " + path.string());
}

// Defined here because unique_ptr needs the complete Library type to delete it.
FreeTypeFont::~FreeTypeFont() = default;

void FreeTypeFont::SelectSize(float pixelSize) {
  // The initial -1 matches no positive size, so the first request reaches FreeType.
  if (pixelSize == _selectedSize) return;
  // At 72 dots per inch a point is a pixel, so the character size is the pixel size in 26.6.
  const auto size = static_cast<FT_F26Dot6>(std::lround(pixelSize * 64.0f));
  if (FT_Set_Char_Size(_library->face, 0, size, 72, 72) != 0) {
    throw std::runtime_error("cannot set the font size " + std::to_string(pixelSize));
  }
  // Recorded only after success, so a size that failed is tried again instead of being taken as
  // set.
  _selectedSize = pixelSize;
}

bool FreeTypeFont::Load(char32_t codepoint, float pixelSize) {
  SelectSize(pixelSize);
  // A codepoint the font lacks gives index 0, the font's missing-glyph shape, which loads like any
  // other.
  const FT_UInt index = FT_Get_Char_Index(_library->face, codepoint);
  return FT_Load_Glyph(_library->face, index, LoadFlags) == 0;
}

GlyphBitmap FreeTypeFont::RenderLoaded() {
  FT_GlyphSlot slot = _library->face->glyph;
  GlyphBitmap bitmap;
  bitmap.metrics.advance = FromFixed(slot->advance.x);
  // If rendering fails, the advance is already filled in, so text still moves on past an empty
  // bitmap.
  if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return bitmap;
  const FT_Bitmap& source = slot->bitmap;
  bitmap.width = static_cast<int>(source.width);
  bitmap.height = static_cast<int>(source.rows);
  bitmap.metrics.left = static_cast<float>(slot->bitmap_left);
  bitmap.metrics.top = static_cast<float>(slot->bitmap_top);
  bitmap.metrics.width = static_cast<float>(bitmap.width);
  bitmap.metrics.height = static_cast<float>(bitmap.height);
  bitmap.coverage.resize(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  // FreeType's rows may be padded, with a pitch larger than the width, so they are copied one by
  // one into tightly packed rows.
  for (int row = 0; row < bitmap.height; ++row) {
    std::memcpy(bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width,
                source.buffer + static_cast<std::ptrdiff_t>(row) * source.pitch, bitmap.width);
  }
  return bitmap;
}

GlyphMetrics FreeTypeFont::Glyph(char32_t codepoint, float pixelSize) {
  const auto key = Key(codepoint, pixelSize);
  if (auto found = _metrics.find(key); found != _metrics.end()) return found->second;
  GlyphMetrics metrics;
  if (pixelSize > 0 && Load(codepoint, pixelSize)) metrics = RenderLoaded().metrics;
  // Failures are stored too, as default metrics, so a glyph that cannot be loaded is not tried at
  // every layout.
  _metrics.emplace(key, metrics);
  return metrics;
}

GlyphBitmap FreeTypeFont::Render(char32_t codepoint, float pixelSize) {
  if (pixelSize <= 0 || !Load(codepoint, pixelSize)) return {};
  GlyphBitmap bitmap = RenderLoaded();
  _metrics.emplace(Key(codepoint, pixelSize), bitmap.metrics);
  return bitmap;
}

float FreeTypeFont::Kerning(char32_t left, char32_t right, float pixelSize) {
  FT_Face face = _library->face;
  if (pixelSize <= 0 || !FT_HAS_KERNING(face)) return 0;
  SelectSize(pixelSize);
  FT_Vector kerning{};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED,
                     &kerning) != 0) {
    return 0;
  }
  return FromFixed(kerning.x);
}

LineMetrics FreeTypeFont::Line(float pixelSize) {
  // From the design units, not the size object, whose values FreeType rounds to whole pixels.
  FT_Face face = _library->face;
  // With 1000 units per em and an ascender of 800, a size of 20 pixels gives a scale of 0.02 and
  // an ascender of 16.
  const float scale = pixelSize / static_cast<float>(face->units_per_EM);
  return {face->ascender * scale, face->descender * scale, face->height * scale};
}

}  // namespace Engine
