#pragma once
#include "engine/core/Math.h"
#include "engine/graphics/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui {

/// Anchors a panel to a rectangle in screen pixels; its offsets stay as they are.
inline void AnchorToScreenRect(Engine::RectTransform& panel, const Engine::Rect& area) {
  float width = static_cast<float>(Engine::Screen::Width());
  float height = static_cast<float>(Engine::Screen::Height());
  if (width <= 0 || height <= 0) return;
  panel.SetAnchorMin(Engine::Vector2(area.x / width, area.y / height));
  panel.SetAnchorMax(Engine::Vector2((area.x + area.width) / width, (area.y + area.height) / height));
}

}  // namespace Zelmora::Gui
