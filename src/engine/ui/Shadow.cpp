#include "engine/ui/Shadow.h"

#include "engine/ui/Outline.h"

namespace Engine {

std::vector<DrawItem> Shadow::Copies(const std::vector<DrawItem>& source, Vector2 offset) const {
  std::vector<DrawItem> copies = source;
  for (auto& item : copies) {
    for (auto& corner : item.corners) corner += Vector3(offset, 0);
    const float alpha = _useGraphicAlpha ? _effectColor.a * item.color.a : _effectColor.a;
    item.color = _effectColor.WithAlpha(alpha);
  }
  return copies;
}

void Shadow::ModifyMesh(std::vector<DrawItem>& items, float pixelScale) const {
  auto copies = Copies(items, _effectDistance * pixelScale);
  items.insert(items.begin(), copies.begin(), copies.end());
}

void Outline::ModifyMesh(std::vector<DrawItem>& items, float pixelScale) const {
  const Vector2 d = EffectDistance() * pixelScale;
  std::vector<DrawItem> rim;
  for (Vector2 offset : {Vector2(d.x, d.y), Vector2(d.x, -d.y), Vector2(-d.x, d.y), Vector2(-d.x, -d.y)}) {
    auto copies = Copies(items, offset);
    rim.insert(rim.end(), copies.begin(), copies.end());
  }
  items.insert(items.begin(), rim.begin(), rim.end());
}

}  // namespace Engine
