/*
 * Copies a graphic's draw items, shifts and recolours them, and puts them first in the list, so
 * that the graphic paints over its shadow.
 */
#include "engine/ui/Shadow.h"

namespace Engine {

std::vector<DrawItem> Shadow::Copies(const std::vector<DrawItem>& source, Vector2 offset) const {
  std::vector<DrawItem> copies = source;
  for (auto& item : copies) {
    for (auto& corner : item.corners) corner += Vector3(offset, 0);
    // Effect alpha 0.5 on an item of alpha 0.5 gives 0.25.
    const float alpha = _useGraphicAlpha ? _effectColor.a * item.color.a : _effectColor.a;
    item.color = _effectColor.WithAlpha(alpha);
  }
  return copies;
}

void Shadow::ModifyMesh(std::vector<DrawItem>& items, float pixelScale) const {
  auto copies = Copies(items, _effectDistance * pixelScale);
  items.insert(items.begin(), copies.begin(), copies.end());
}

}  // namespace Engine
