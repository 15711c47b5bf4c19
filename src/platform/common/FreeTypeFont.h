#pragma once
// Glyph metrics and coverage bitmaps from one font file. Metrics are unhinted, so they are the same numbers in every
// process and at every size; both the window and the headless device lay text out with them.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>

#include "engine/graphics/Font.h"
#include "platform/common/GlyphBitmap.h"

namespace Engine {

class FreeTypeFont final : public Font {
 public:
  /// Throws std::runtime_error when the file cannot be read as a font.
  explicit FreeTypeFont(const std::filesystem::path& path);
  ~FreeTypeFont() override;
  FreeTypeFont(const FreeTypeFont&) = delete;
  FreeTypeFont& operator=(const FreeTypeFont&) = delete;

  GlyphMetrics Glyph(char32_t codepoint, float pixelSize) override;
  float Kerning(char32_t left, char32_t right, float pixelSize) override;
  LineMetrics Line(float pixelSize) override;

  /// Renders the glyph's coverage at the size; its metrics equal those of Glyph().
  GlyphBitmap Render(char32_t codepoint, float pixelSize);

 private:
  struct Library;
  void SelectSize(float pixelSize);
  /// Loads the glyph into the face's slot at the size; false when the font cannot load it.
  bool Load(char32_t codepoint, float pixelSize);
  GlyphBitmap RenderLoaded();

  std::unique_ptr<Library> _library;
  float _selectedSize = -1;
  std::unordered_map<std::uint64_t, GlyphMetrics> _metrics;  // by codepoint and the bits of the size
};

}  // namespace Engine
