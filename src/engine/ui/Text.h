#pragma once
// A UTF-8 label laid out with the application's font (the device provides an Engine::Font). Without a font it draws
// nothing and says so once in the log.
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Text final : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);
  const std::string& GetText() const { return _text; }
  void SetText(std::string text) { _text = std::move(text); }
  /// In canvas units.
  float FontSize() const { return _settings.fontSize; }
  void SetFontSize(float size) { _settings.fontSize = size; }
  TextAnchor Alignment() const { return _settings.alignment; }
  void SetAlignment(TextAnchor alignment) { _settings.alignment = alignment; }
  bool Wrap() const { return _settings.wrap; }
  void SetWrap(bool wrap) { _settings.wrap = wrap; }
  /// Shrink to fit: the largest size between the two that fits the rectangle.
  void SetBestFit(bool bestFit, float minSize = 10, float maxSize = 40) {
    _settings.bestFit = bestFit;
    _settings.minSize = minSize;
    _settings.maxSize = maxSize;
  }

  /// The layout in the rectangle as it is now; empty without a font.
  TextLayout Layout() const;
  /// The width and height the text takes at its font size on one line per paragraph.
  Vector2 PreferredSize() const;

 protected:
  void Populate(std::vector<DrawItem>& items, const UiDrawContext& context) const override;

 private:
  std::string _text;
  TextSettings _settings;
};

}  // namespace Engine
