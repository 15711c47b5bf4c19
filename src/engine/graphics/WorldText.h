#pragma once
// A short label standing in the world (a key's digit, a weight's mark), centred on its object by its alignment. It is
// laid out like UI text, with the application's font, and drawn as glyphs in the world pass.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/ui/TextAnchor.h"

namespace Engine {

template <class T>
class TypeBuilder;

class WorldText final : public Renderer, public AlphaTarget {
 public:
  static void Describe(TypeBuilder<WorldText>& type);
  WorldText();

  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// The height of a line's em, in world units.
  float FontSize() const { return _fontSize; }
  void SetFontSize(float size) { _fontSize = size; }
  Color GetColor() const { return _color; }
  void SetColor(Color color) { _color = color; }
  float Alpha() const override { return _color.a; }
  void SetAlpha(float alpha) override { _color.a = alpha; }
  /// Which point of the text block sits on the object's origin.
  TextAnchor Alignment() const { return _alignment; }
  void SetAlignment(TextAnchor alignment) { _alignment = alignment; }

  /// The glyph quads in world units, each to be rasterised at the font size times `pixelsPerUnit`, with `alpha`
  /// multiplied into the colour. Nothing without a font.
  void Glyphs(float pixelsPerUnit, float alpha, std::vector<DrawItem>& items) const;

 private:
  std::string _text;
  float _fontSize = 0.5f;
  Color _color{1, 1, 1, 1};
  TextAnchor _alignment = TextAnchor::MiddleCenter;
};

}  // namespace Engine
