/*
 * Holds what all graphics share when drawn: a subclass fills in its items through Populate,
 * usually starting from Styled, and Draw applies the object's effects before passing them on.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace Engine {

RectTransform& Graphic::Rect() const {
  auto* rect = Owner().GetComponent<RectTransform>();
  if (!rect) throw std::logic_error("UI graphic \"" + Owner().Name() + "\" has no RectTransform");
  return *rect;
}

DrawItem Graphic::Styled(DrawKind kind, const UiDrawContext& context) const {
  DrawItem item;
  item.kind = kind;
  item.blend = BlendMode::Alpha;
  // Factors multiply per channel: own alpha 0.5, tint 0.8 and group alpha 0.5 give 0.2.
  item.color = {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a * context.groupAlpha};
  item.desaturate = _material.Float("_Desaturate");
  item.source = Owner().Name();
  return item;
}

void Graphic::Draw(std::vector<DrawItem>& items, const UiDrawContext& context) const {
  // Collected in a separate list so that effects see this graphic's items and not those already
  // queued by others.
  std::vector<DrawItem> own;
  Populate(own, context);
  for (auto* effect : Owner().GetComponents<Shadow>())
    if (effect->Enabled()) effect->ModifyMesh(own, context.pixelScale);
  items.insert(items.end(), own.begin(), own.end());
}

}  // namespace Engine
