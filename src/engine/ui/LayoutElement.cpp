/*
 * Holds one element's size overrides and asks for a new layout of the parent's rectangle when a
 * setter, enabling or disabling may have changed them.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
  type.Field("ignoreLayout", &LayoutElement::_ignoreLayout)
      .Field("minWidth", &LayoutElement::_minWidth)
      .Field("minHeight", &LayoutElement::_minHeight)
      .Field("preferredWidth", &LayoutElement::_preferredWidth)
      .Field("preferredHeight", &LayoutElement::_preferredHeight)
      .Field("flexibleWidth", &LayoutElement::_flexibleWidth)
      .Field("flexibleHeight", &LayoutElement::_flexibleHeight);
}

void LayoutElement::MarkParent() {
  // Without an owner there is no parent to mark. A root object, or a parent lacking a
  // RectTransform, also marks nothing.
  if (!HasOwner()) return;
  if (auto* parent = Owner().Parent())
    if (auto* rect = parent->GetComponent<RectTransform>()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

}  // namespace Engine
