/*
 * Makes the dynamic canvas reachable through Instance. The reference sits in a slot kept by the
 * current Application; WhenCreated fills it and WhenDestroyed empties it, so callers must expect
 * null outside that span.
 */
#include "gui/canvases/DynamicCanvas.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Canvases {

namespace {
struct InstanceSlot {
  Engine::Ref<DynamicCanvas> instance;
};
InstanceSlot& Slot() { return Engine::Application::Current().Static<InstanceSlot>(); }
}  // namespace

void DynamicCanvas::Describe(Engine::TypeBuilder<DynamicCanvas>& type) {
  type.Field("_persistentContainer", &DynamicCanvas::_persistentContainer)
      .Field("_temporaryContainer", &DynamicCanvas::_temporaryContainer);
}

DynamicCanvas* DynamicCanvas::Instance() { return Slot().instance.TryGet(); }

void DynamicCanvas::WhenCreated() {
  CanvasBase::WhenCreated();
  Slot().instance = Engine::Ref<DynamicCanvas>(this);
}

void DynamicCanvas::WhenDestroyed() {
  Slot().instance = {};
  CanvasBase::WhenDestroyed();
}

Engine::Vector2 DynamicCanvas::Resolution() {
  auto* scaler = Scaler();
  return scaler ? scaler->ReferenceResolution() : Engine::Vector2(0, 0);
}

// Switches the Canvas component of direct children and leaves the objects themselves active.
// Inactive children are skipped both when enabling and when disabling, so a child that is inactive
// during a switch keeps its canvas as it was.
void DynamicCanvas::SetCanvasesEnabled(bool enabled) {
  for (int i = Owner().ChildCount() - 1; i >= 0; --i) {
    auto& child = Owner().Child(i);
    if (!child.ActiveSelf()) continue;
    if (auto* canvas = child.GetComponent<Engine::Canvas>()) canvas->SetEnabled(enabled);
  }
}

}  // namespace Zelmora::Gui::Canvases
