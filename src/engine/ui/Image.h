#pragma once
// A piece of art stretched over the rectangle. Sliced: the borders (in the art's own pixels, drawn one canvas unit
// each) keep their size and the middle stretches, as nine quads. Filled: only `fillAmount` of it, from the left or
// the bottom.
#include <optional>

#include "engine/assets/ArtReference.h"
#include "engine/ui/Graphic.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical };

template <class T>
class TypeBuilder;

class Image final : public Graphic {
 public:
  static void Describe(TypeBuilder<Image>& type);
  /// The art, such as "art/gui/button.svg"; none draws a plain rectangle of the colour.
  const ArtReference& Sprite() const { return _sprite; }
  void SetSprite(ArtReference art) {
    _sprite = std::move(art);
    _artSize.reset();
  }
  ImageType Type() const { return _type; }
  void SetType(ImageType type) { _type = type; }
  /// Left, bottom, right, top.
  Vector4 Border() const { return _border; }
  void SetBorder(Vector4 border) { _border = border; }
  /// The art's natural size in pixels; read from the file on first use when not set.
  Vector2 ArtPixels() const;
  void SetArtPixels(Vector2 size) { _artSize = size; }

 protected:
  void Populate(std::vector<DrawItem>& items, const UiDrawContext& context) const override;

 private:
  void AddQuad(std::vector<DrawItem>& items, const UiDrawContext& context, Engine::Rect area, Vector4 uv,
               glm::ivec2 textureSize) const;

  ArtReference _sprite;
  ImageType _type = ImageType::Simple;
  Vector4 _border{0, 0, 0, 0};
  FillMethod _fillMethod = FillMethod::Horizontal;
  float _fillAmount = 1;
  mutable std::optional<Vector2> _artSize;
};

}  // namespace Engine
