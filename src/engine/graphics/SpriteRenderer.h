#pragma once
// A piece of SVG art standing in the world, centred on its object. Its size is the art's natural size (96 design
// pixels a unit) times the transform's scale, unless set; it is rasterised at the pixels it covers on screen.
#include <optional>
#include <string>

#include "engine/assets/ArtReference.h"
#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/tween/AlphaTarget.h"

namespace Engine {

template <class T>
class TypeBuilder;

class SpriteRenderer final : public Renderer, public AlphaTarget {
 public:
  static void Describe(TypeBuilder<SpriteRenderer>& type);
  SpriteRenderer();
  explicit SpriteRenderer(ArtReference art, Color color = {}) : SpriteRenderer() {
    _art = std::move(art);
    _color = color;
  }

  /// The art, such as "art/room/door-leaf-left.svg"; none draws a plain quad of the colour.
  const ArtReference& Art() const { return _art; }
  void SetArt(ArtReference art) { _art = std::move(art); }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  /// The colour's alpha, for fades.
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  bool FlipX() const { return _flipX; }
  void SetFlipX(bool flip) { _flipX = flip; }
  bool FlipY() const { return _flipY; }
  BlendMode Blend() const { return _blend; }
  void SetBlend(BlendMode blend) { _blend = blend; }

  /// World units before the transform's scale: the set size, else the art's natural size; (1, 1) without art.
  /// Throws when the art cannot be read.
  Vector2 Size() const;
  void SetSize(Vector2 size) { _size = size; }
  /// The art's natural size in design pixels; (0, 0) without art. Throws when the art cannot be read.
  Vector2 ArtPixels() const;

 private:
  ArtReference _art;
  Color _color{1, 1, 1, 1};
  bool _flipX = false, _flipY = false;
  BlendMode _blend = BlendMode::Alpha;
  std::optional<Vector2> _size;
  // The natural size of the art last measured, which every frame's drawing asks for.
  mutable std::string _measuredArt;
  mutable Vector2 _artPixels{0, 0};
};

}  // namespace Engine
