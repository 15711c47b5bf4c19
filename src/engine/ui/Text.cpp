/*
 * Turns a UTF-8 string into one draw item per visible glyph: the string is decoded, laid out in
 * the rectangle's local space, and each glyph box is carried to window pixels corner by corner.
 * The layout is computed anew on each call, so a new text or rectangle needs no refresh.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {

Font* AppFont() {
  auto* font = Application::Current().Find<Font>();
  static thread_local bool warned = false;
  if (!font && !warned) {
    warned = true;
    Logger::Error("no font: UI text is not drawn");
  }
  return font;
}

}  // namespace

TextLayout Text::Layout() const {
  auto* font = AppFont();
  if (!font) return {};
  return LayOutText(*font, DecodeUtf8(_text), Rect().LocalRect(), _settings);
}

Vector2 Text::PreferredSize() const {
  auto* font = AppFont();
  if (!font) return {0, 0};
  TextSettings unwrapped = _settings;
  // With wrapping and best fit off, the empty rectangle below cannot influence the measured size.
  unwrapped.wrap = false;
  unwrapped.bestFit = false;
  auto layout = LayOutText(*font, DecodeUtf8(_text), {0, 0, 0, 0}, unwrapped);
  float width = 0;
  for (float line : layout.lineWidths) width = std::max(width, line);
  return {width, layout.height};
}

void Text::Populate(std::vector<DrawItem>& items, const UiDrawContext& context) const {
  const TextLayout layout = Layout();
  for (auto& glyph : layout.glyphs) {
    if (glyph.metrics.width <= 0 || glyph.metrics.height <= 0) continue;  // spaces
    DrawItem item = Styled(DrawKind::Glyph, context);
    const float left = glyph.pen.x + glyph.metrics.left, top = glyph.pen.y + glyph.metrics.top;
    // Y points up, so the box hangs down from its top: pen 10, top 8 and height 11 span 18 to 7.
    const float right = left + glyph.metrics.width, bottom = top - glyph.metrics.height;
    item.corners = {ToWindow(context, {left, bottom}), ToWindow(context, {right, bottom}),
                    ToWindow(context, {right, top}), ToWindow(context, {left, top})};
    item.codepoint = glyph.codepoint;
    // Takes the layout's size, not the setting, because best fit may have chosen a smaller one.
    item.fontSize = layout.fontSize * context.pixelScale;
    items.push_back(std::move(item));
  }
}

}  // namespace Engine
