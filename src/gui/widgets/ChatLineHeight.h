#pragma once
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Carousel {

/// The height a chat line asks for: its rectangle's, as the content's line layout gives every line the height of
/// its own rectangle.
inline float ChatLineHeight(const Engine::SceneObject& line) {
  auto* rect = line.GetComponent<Engine::RectTransform>();
  return rect ? rect->LocalRect().height : 0;
}

}  // namespace Zelmora::Gui::Carousel
