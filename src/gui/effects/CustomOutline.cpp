/*
 * Draws the outline by multiplying the draw items: ModifyMesh first blends the glint into the
 * items, then puts shifted copies before them in the list. The blend comes first, so the copies
 * are made from items that already carry the glint.
 */
#include "gui/effects/CustomOutline.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"

namespace Kestrine::Common::Modules::UI {

using Engine::Vector2;

void CustomOutline::Describe(Engine::TypeBuilder<CustomOutline>& type) {
  type.Base<Engine::Shadow>()
      .Field("m_size", &CustomOutline::m_size)
      .Field("glintEffect", &CustomOutline::glintEffect)
      .Field("glintVertex", &CustomOutline::glintVertex)
      .Field("glintWidth", &CustomOutline::glintWidth)
      .Field("glintColor", &CustomOutline::glintColor);
}

std::bitset<6> CustomOutline::GlintVertices(int vertex, int width) {
  std::bitset<6> lit;
  for (int j = -width; j <= width; ++j) {
    const float at = static_cast<float>(j + vertex);
    // Floor rounds down for negatives too, so vertex 0 with width 1 lights 5, 0 and 1, a share of
    // one half. A plain remainder would leave -1, which is no valid bit.
    const float wrapped = at - std::floor(at / 6) * 6;  // into [0, 6)
    lit.set(static_cast<int>(wrapped));
  }
  return lit;
}

void CustomOutline::ModifyMesh(std::vector<Engine::DrawItem>& items, float pixelScale) const {
  if (!Enabled()) return;
  if (glintEffect) {
    // A quad is drawn in one colour: it takes the glint in the share of its six vertices that the band covers.
    const float share = static_cast<float>(GlintVertices(glintVertex, glintWidth).count()) / 6;
    for (auto& item : items) {
      const auto& c = item.color;
      item.color = {c.r + (glintColor.r - c.r) * share, c.g + (glintColor.g - c.g) * share,
                    c.b + (glintColor.b - c.b) * share, c.a + (glintColor.a - c.a) * share};
    }
  }
  const float s = m_size * pixelScale;
  // A diagonal copy lies about 1.41 s away, close to the 1.5 s of the straight ones, which makes
  // the ring nearly round.
  const Vector2 offsets[] = {{s, s},        {s, -s},       {-s, s},        {-s, -s},
                             {0, 1.5f * s}, {1.5f * s, 0}, {-1.5f * s, 0}, {0, -1.5f * s}};
  std::vector<Engine::DrawItem> result;
  // Eight shifted copies and the originals make nine.
  result.reserve(items.size() * 9);
  for (const Vector2 offset : offsets) {
    auto copies = Copies(items, offset);
    result.insert(result.end(), copies.begin(), copies.end());
  }
  result.insert(result.end(), items.begin(), items.end());  // the glyphs on top
  items = std::move(result);
}

}  // namespace Kestrine::Common::Modules::UI
