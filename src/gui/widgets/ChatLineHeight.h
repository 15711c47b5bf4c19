#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Carousel {

/// The height a chat line asks for: its layout element's minimum height. A line without one (or with none set)
/// counts by its rectangle, so a swap still keeps the content in place.
inline float ChatLineHeight(const Engine::SceneObject& line) {
  if (auto* element = line.GetComponent<Engine::LayoutElement>(); element && element->Min(1) >= 0)
    return element->Min(1);
  auto* rect = line.GetComponent<Engine::RectTransform>();
  return rect ? rect->LocalRect().height : 0;
}

}  // namespace Zelmora::Gui::Carousel
