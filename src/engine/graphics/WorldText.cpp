/*
 * Turns a label into one DrawItem per visible glyph. Glyphs lays the text out around the origin in
 * design pixels, divides back to world units and applies the object's transform; the world
 * renderer calls it for each camera that sees the label, since the raster size depends on the
 * camera's pixels per unit.
 */
#include "engine/graphics/WorldText.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Font.h"
#include "engine/graphics/WorldRenderer.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/Utf8.h"

namespace Engine {
namespace {
/// Layout happens in design pixels of the font, so kerning and line metrics match the UI's; the result is scaled
/// back to world units.
constexpr float LayoutPixelsPerUnit = 96;
}  // namespace

WorldText::WorldText() { WorldRenderer::Ensure(); }

void WorldText::Glyphs(float pixelsPerUnit, float alpha, std::vector<DrawItem>& items) const {
  auto* font = Application::Current().Find<Font>();
  if (!font || _text.empty() || _fontSize <= 0) return;
  TextSettings settings;
  // A font size of 0.5 units is laid out at 48 design pixels.
  settings.fontSize = _fontSize * LayoutPixelsPerUnit;
  settings.alignment = _alignment;
  settings.wrap = false;
  // The rectangle has no size, so the alignment places the text relative to the object's origin;
  // wrapping is off because there is no width to wrap to.
  const TextLayout layout = LayOutText(*font, DecodeUtf8(_text), Rect{0, 0, 0, 0}, settings);
  const Matrix4 model = GetTransform().LocalToWorld();
  auto world = [&model](float x, float y) {
    return Vector3(model * Vector4(x / LayoutPixelsPerUnit, y / LayoutPixelsPerUnit, 0, 1));
  };
  // The length of the model's y axis, which is the object's vertical scale, parents included.
  const float scale = glm::length(Vector3(model[1]));
  Color color = _color;
  color.a *= alpha;
  for (const auto& glyph : layout.glyphs) {
    if (glyph.metrics.width <= 0 || glyph.metrics.height <= 0) continue;  // spaces
    // Y runs upward here: top is measured up from the pen, and bottom lies the glyph's height
    // below it.
    const float left = glyph.pen.x + glyph.metrics.left, top = glyph.pen.y + glyph.metrics.top;
    const float right = left + glyph.metrics.width, bottom = top - glyph.metrics.height;
    DrawItem item;
    item.kind = DrawKind::Glyph;
    item.blend = BlendMode::Alpha;
    item.corners = {world(left, bottom), world(right, bottom), world(right, top), world(left, top)};
    item.color = color;
    item.codepoint = glyph.codepoint;
    // Size 0.5 at scale 2 and 192 pixels a unit is rasterised at 192 pixels.
    item.fontSize = _fontSize * scale * pixelsPerUnit;
    items.push_back(std::move(item));
  }
}

}  // namespace Engine
