#pragma once
// One single-channel texture holding every glyph drawn so far, packed in shelves. It samples as premultiplied
// white with the coverage as alpha, so glyphs draw with the sprite program.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Math.h"
#include "platform/common/FreeTypeFont.h"
#include "platform/desktop/Gl.h"

namespace Engine {

class GlyphAtlas {
 public:
  explicit GlyphAtlas(FreeTypeFont& font);
  ~GlyphAtlas();
  GlyphAtlas(const GlyphAtlas&) = delete;
  GlyphAtlas& operator=(const GlyphAtlas&) = delete;

  /// Puts the glyph in the atlas, growing it when full. Returns false when it had to start over empty, which drops
  /// glyphs added before in the same frame: the caller adds the frame's glyphs again.
  bool Add(char32_t codepoint, float pixelSize);
  /// u0, v0, u1, v1 of a glyph added since the last start-over; nothing for a glyph without ink.
  bool Find(char32_t codepoint, float pixelSize, Vector4& uv) const;
  /// Sends what was added to the texture.
  void Upload();
  GLuint Texture() const { return _texture; }

 private:
  struct Slot {
    int x = 0, y = 0, width = 0, height = 0;
  };
  bool Place(int width, int height, Slot& slot);
  void Resize(int size);
  void Clear();

  FreeTypeFont& _font;
  int _size = 0;
  std::vector<std::uint8_t> _pixels;  // bottom row first
  std::map<std::pair<char32_t, float>, Slot> _slots;
  int _shelfX = 0, _shelfY = 0, _shelfHeight = 0;
  GLuint _texture = 0;
  bool _textureStale = true;
};

}  // namespace Engine
