/*
 * Registers one root canvas per application and switches its input off while a watched animator is
 * partway through a tracked state. WhenCreated fills the instance slot that Instance and Order
 * read, and the state hashes that EveryFrame needs. EveryFrame either rebuilds the animator list,
 * when the number of children changed, or polls that list and sets the canvas group.
 */
#include "gui/canvases/StaticCanvas.h"

#include <limits>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace Zelmora::Gui::Canvases {

namespace {
struct InstanceSlot {
  Engine::Ref<StaticCanvas> instance;
};
InstanceSlot& Slot() { return Engine::Application::Current().Static<InstanceSlot>(); }
}  // namespace

void StaticCanvas::Describe(Engine::TypeBuilder<StaticCanvas>& type) {
  type.Field("fadeCanvasGroup", &StaticCanvas::fadeCanvasGroup);
}

StaticCanvas* StaticCanvas::Instance() {
  auto* instance = Slot().instance.TryGet();
  // The reference can still resolve to an object already marked destroyed, so both checks come
  // before a new canvas may take the slot.
  return instance && !instance->IsDestroyed() ? instance : nullptr;
}

int StaticCanvas::Order() {
  auto* instance = Instance();
  auto* canvas = instance ? instance->CanvasObject() : nullptr;
  return canvas ? canvas->SortingOrder() : 0;
}

void StaticCanvas::WhenCreated() {
  // A second canvas destroys its own object and leaves before it touches the slot or runs the base
  // set-up, so the first stays registered.
  if (Instance()) {
    Owner().Destroy();
    return;
  }
  Slot().instance = Engine::Ref<StaticCanvas>(this);
  trackedStates = {Engine::Animator::StringToHash("Open"), Engine::Animator::StringToHash("Close")};
  CanvasBase::WhenCreated();
}

void StaticCanvas::SetFadeCanvasGroup(Engine::CanvasGroup* group) { fadeCanvasGroup = group; }

Engine::Vector2 StaticCanvas::ReferenceResolution() {
  auto* scaler = Scaler();
  return scaler ? scaler->ReferenceResolution() : Engine::Vector2(0, 0);
}

void StaticCanvas::EveryFrame() {
  if (Owner().ChildCount() != childCount) {
    // The controllers under the canvas changed: watch their animators anew and leave input as it is this frame.
    childCount = Owner().ChildCount();
    currentAnimators.clear();
    for (auto* animator : Owner().GetComponentsInChildren<Engine::Animator>()) {
      if (!animator->IsActiveAndEnabled()) continue;
      bool tracksAll = true;
      for (int state : trackedStates) tracksAll = tracksAll && animator->HasState(0, state);
      if (tracksAll) currentAnimators.emplace_back(animator);
    }
    return;
  }
  constexpr float epsilon = std::numeric_limits<float>::epsilon();
  bool blocked = _inputBlocked;
  for (auto& watched : currentAnimators) {
    auto* animator = watched.TryGet();
    if (!animator || animator->IsDestroyed()) continue;
    auto state = animator->CurrentState(0);
    if (state.loop || state.speed < epsilon) continue;
    bool tracked = false;
    for (int hash : trackedStates) tracked = tracked || state.shortNameHash == hash;
    // Both ends are left out: at 0.5 the state blocks, while at 0, or at 1 and beyond, it does
    // not, so a finished state that stays current gives input back.
    if (tracked && state.normalizedTime > epsilon && state.normalizedTime < 1 - epsilon) blocked = true;
  }
  if (!canvasGroup) canvasGroup = Engine::Ref<Engine::CanvasGroup>(GetComponent<Engine::CanvasGroup>());
  if (auto* group = canvasGroup.TryGet()) group->SetInteractable(!blocked);
}

}  // namespace Zelmora::Gui::Canvases
