/*
 * Relates a canvas to the screen by walking up its parents for enabled canvases; scale and size
 * come from the topmost one, so nested canvases report the same values as their root.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/DrawListBuilder.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRenderer.h"

namespace Engine {

bool Canvas::IsRoot() const {
  for (auto* object = Owner().Parent(); object; object = object->Parent())
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled()) return false;
  return true;
}

Vector2 Canvas::ScreenSize() { return Vector2(Application::Current().Static<DrawListBuilder>().WindowSize()); }

float Canvas::ScaleFactor() const {
  const Canvas* root = this;
  // The walk goes on to the top, so the last enabled canvas found wins; a scaler on a nested
  // canvas has no effect.
  for (auto* object = Owner().Parent(); object; object = object->Parent())
    if (auto* canvas = object->GetComponent<Canvas>(); canvas && canvas->Enabled()) root = canvas;
  auto* scaler = root->Owner().GetComponent<CanvasScaler>();
  return scaler ? scaler->ScaleFor(ScreenSize()) : 1.0f;
}

void Canvas::WhenEnabled() {
  EventSystem::Current();
  UiRenderer::Current();
}

// A 1080 x 1920 screen at scale factor 2 gives 540 x 960 units.
Vector2 Canvas::Size() const { return ScreenSize() / ScaleFactor(); }

}  // namespace Engine
