/*
 * Renders glyphs on first use into a square coverage image in memory and copies that image to a
 * one-channel texture on request. Add has the font render a new glyph and finds room through
 * Place, falling back on Resize or Clear when there is none. Callers add the glyphs they need,
 * call Upload before drawing, and ask Find for coordinates after the last Add, because growing the
 * atlas changes them.
 */
#include "platform/desktop/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

constexpr int FirstSize = 512, LargestSize = 4096;
constexpr int Padding = 1;  // keeps linear filtering from reading the neighbour

}  // namespace

GlyphAtlas::GlyphAtlas(FreeTypeFont& font) : _font(font) {
  _texture = NewSmoothTexture();
  for (const GLenum channel :
       {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
    glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
  }
  Resize(FirstSize);
  Upload();
}

GlyphAtlas::~GlyphAtlas() { glDeleteTextures(1, &_texture); }

// Slots keep their pixel positions in the larger image, but the row length changes, so the rows
// are copied one by one. The first call finds _size at 0 and copies nothing.
void GlyphAtlas::Resize(int size) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(size) * size, 0);
  for (int row = 0; row < _size; ++row) {
    std::memcpy(pixels.data() + static_cast<std::size_t>(row) * size,
                _pixels.data() + static_cast<std::size_t>(row) * _size, _size);
  }
  _pixels = std::move(pixels);
  _size = size;
  _textureStale = true;
}

void GlyphAtlas::Clear() {
  _slots.clear();
  std::fill(_pixels.begin(), _pixels.end(), 0);
  _shelfX = _shelfY = _shelfHeight = 0;
  _textureStale = true;
}

// Width and height include the padding, which the stored slot leaves out: a 10 by 12 glyph asks
// for 11 by 13, and the next one starts 11 pixels further right.
bool GlyphAtlas::Place(int width, int height, Slot& slot) {
  if (_shelfX + width > _size) {
    _shelfY += _shelfHeight;
    _shelfX = _shelfHeight = 0;
  }
  if (width > _size || _shelfY + height > _size) return false;
  slot = {_shelfX, _shelfY, width - Padding, height - Padding};
  _shelfX += width;
  _shelfHeight = std::max(_shelfHeight, height);
  return true;
}

bool GlyphAtlas::Add(char32_t codepoint, float pixelSize) {
  const auto key = std::make_pair(codepoint, pixelSize);
  if (_slots.contains(key)) return true;
  const GlyphBitmap bitmap = _font.Render(codepoint, pixelSize);
  Slot slot;
  bool startedOver = false;
  if (bitmap.width > 0 && bitmap.height > 0) {
    while (!Place(bitmap.width + Padding, bitmap.height + Padding, slot)) {
      if (_size < LargestSize) {
        Resize(_size * 2);
      } else if (!startedOver && !_slots.empty()) {
        // Clearing keeps the size and happens at most once per call, so the loop ends.
        Clear();
        startedOver = true;
      } else {
        return !startedOver;  // larger than the whole atlas: drawn as nothing
      }
    }
    for (int row = 0; row < bitmap.height; ++row) {
      // Row 0 of the bitmap goes to the slot's highest row, which turns the picture bottom row
      // first.
      std::memcpy(_pixels.data() + static_cast<std::size_t>(slot.y + bitmap.height - 1 - row) * _size + slot.x,
                  bitmap.coverage.data() + static_cast<std::size_t>(row) * bitmap.width, bitmap.width);
    }
    _textureStale = true;
  }
  // A glyph without ink is stored with zero width, so it is not rendered again.
  _slots.emplace(key, slot);
  return !startedOver;
}

bool GlyphAtlas::Find(char32_t codepoint, float pixelSize, Vector4& uv) const {
  const auto found = _slots.find(std::make_pair(codepoint, pixelSize));
  if (found == _slots.end() || found->second.width <= 0) return false;
  const Slot& slot = found->second;
  const float size = static_cast<float>(_size);
  uv = {slot.x / size, slot.y / size, (slot.x + slot.width) / size, (slot.y + slot.height) / size};
  return true;
}

void GlyphAtlas::Upload() {
  if (!_textureStale) return;
  // Glyphs arrive a few at a time and the atlas is small, so the whole image is sent at once.
  glBindTexture(GL_TEXTURE_2D, _texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size, _size, 0, GL_RED, GL_UNSIGNED_BYTE, _pixels.data());
  CheckGl("glyph atlas upload");
  _textureStale = false;
}

}  // namespace Engine
