#pragma once
// Turns the passes of a draw list into few draw calls: every sprite and glyph quad of the frame goes into one vertex
// array, and runs of quads that share texture, blend and clip become one step. With depth, opaque items are drawn
// first and nearest first, so hidden pixels are rejected before they are shaded; the sky then fills what is left,
// and the blended items follow in list order.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/graphics/DrawList.h"

namespace Engine {

struct QuadVertex {
  Vector3 position;
  Vector2 uv;
  std::uint8_t color[4];  // premultiplied
  std::uint8_t desaturate;
  std::uint8_t padding[3];
};

struct DrawStep {
  enum class Kind : std::uint8_t { Quads, Mesh, Sky };
  Kind kind = Kind::Quads;
  BlendMode blend = BlendMode::Opaque;
  bool writeDepth = false;
  int clip = -1;
  unsigned texture = 0;  // quads
  std::uint32_t firstQuad = 0, quadCount = 0;
  const DrawItem* mesh = nullptr;
};

class DrawPlan {
 public:
  /// The texture to draw a sprite or glyph with, or 0 to leave it out. It may replace the uv (glyphs take theirs from
  /// the atlas).
  using TextureOf = std::function<unsigned(const DrawItem& item, Vector4& uv)>;

  /// Forgets the quads of the last frame.
  void Clear() { _vertices.clear(); }
  /// The steps of one pass, in drawing order; their quads are appended to Vertices().
  std::vector<DrawStep> Plan(const DrawPass& pass, const TextureOf& textureOf);
  const std::vector<QuadVertex>& Vertices() const { return _vertices; }
  std::uint32_t QuadCount() const { return static_cast<std::uint32_t>(_vertices.size() / 4); }

 private:
  void AddItem(const DrawItem& item, bool writeDepth, const TextureOf& textureOf, std::vector<DrawStep>& steps);

  std::vector<QuadVertex> _vertices;
};

}  // namespace Engine
