/*
 * Walks the object tree of each active root canvas and gathers its graphics into passes: one per
 * root canvas and one per nested canvas that overrides sorting. Within a pass a parent comes
 * before its children, and each graphic is paired with an index into that pass's own clip list.
 */
#include "engine/ui/UiPass.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Gives the axis-aligned bounds, so a rotated mask clips to the larger box around it.
Rect ScreenBounds(const RectTransform& rect, float scale) {
  auto corners = rect.CanvasCorners();
  Vector2 low = corners[0], high = corners[0];
  for (auto& corner : corners) {
    low = glm::min(low, corner);
    high = glm::max(high, corner);
  }
  return {low.x * scale, low.y * scale, (high.x - low.x) * scale, (high.y - low.y) * scale};
}

Rect Intersect(Rect a, Rect b) {
  const float x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const float right = std::min(a.x + a.width, b.x + b.width), top = std::min(a.y + a.height, b.y + b.height);
  // Rectangles that do not meet get size zero, not a negative one: a right edge of 10 against a
  // left edge of 15 gives width 0.
  return {x, y, std::max(0.0f, right - x), std::max(0.0f, top - y)};
}

struct Collector {
  std::vector<UiPass> passes;

  void Walk(SceneObject& object, std::size_t pass, int clip, float scale) {
    if (!object.ActiveInHierarchy()) return;
    auto* mask = object.GetComponent<Mask>();
    auto* rect = object.GetComponent<RectTransform>();
    const bool masking = mask && mask->Enabled() && rect;
    for (auto* graphic : object.GetComponents<Graphic>())
      if (graphic->IsActiveAndEnabled() && (!masking || mask->ShowMaskGraphic())) {
        // Passes are reached by index, since adding a nested pass can reallocate the vector and
        // would invalidate a reference. A mask's own graphic takes the clip from above, not the
        // mask's.
        passes[pass].graphics.push_back(graphic);
        passes[pass].clipOf.push_back(clip);
      }
    int childClip = clip;
    if (masking) {
      Rect bounds = ScreenBounds(*rect, scale);
      // Folding in the outer clip lets one index stand for the whole chain of masks.
      if (clip >= 0) bounds = Intersect(bounds, passes[pass].clips[clip]);
      passes[pass].clips.push_back(bounds);
      childClip = static_cast<int>(passes[pass].clips.size()) - 1;
    }
    for (auto& child : object.Children()) {
      auto* canvas = child->GetComponent<Canvas>();
      if (canvas && !canvas->Enabled()) continue;  // a disabled canvas hides its tree
      if (canvas && canvas->OverrideSorting() && child->ActiveInHierarchy()) {
        passes.push_back({canvas, {}, {}, {}});
        // Clip indices mean nothing in another pass, so the nested canvas starts without a clip.
        Walk(*child, passes.size() - 1, -1, scale);
      } else {
        Walk(*child, pass, childClip, scale);
      }
    }
  }
};

}  // namespace

std::vector<UiPass> CollectUiPasses() {
  Collector collector;
  for (auto* canvas : Application::Current().FindComponents<Canvas>()) {
    // Nested canvases are reached by the walk; starting from them too would draw them twice.
    if (!canvas->IsActiveAndEnabled() || !canvas->IsRoot()) continue;
    collector.passes.push_back({canvas, {}, {}, {}});
    collector.Walk(canvas->Owner(), collector.passes.size() - 1, -1, canvas->ScaleFactor());
  }
  auto& passes = collector.passes;
  // Stability keeps hierarchy order among equals: orders 1, 0, 1 become 0, then the first 1, then
  // the second.
  std::stable_sort(passes.begin(), passes.end(), [](const UiPass& a, const UiPass& b) {
    return a.canvas->SortingOrder() < b.canvas->SortingOrder();
  });
  return passes;
}

}  // namespace Engine
