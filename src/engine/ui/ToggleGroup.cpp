/*
 * Keeps references to its member toggles and, when told that one went on, switches the others off.
 * References to toggles that no longer exist are dropped on registering and unregistering, and
 * skipped everywhere else.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"

namespace Engine {

void ToggleGroup::Describe(TypeBuilder<ToggleGroup>& type) {
  type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff);
}

void ToggleGroup::Register(Toggle& toggle) {
  std::erase_if(_toggles, [](auto& ref) { return !ref; });
  Ref<Toggle> ref(&toggle);
  // Registering a toggle twice leaves a single entry.
  if (std::find(_toggles.begin(), _toggles.end(), ref) == _toggles.end()) _toggles.push_back(ref);
}

void ToggleGroup::Unregister(Toggle& toggle) {
  Ref<Toggle> ref(&toggle);
  std::erase_if(_toggles, [&](auto& other) { return !other || other == ref; });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle) {
  // Loops over a copy, because switching a toggle off runs its subscribers, and these may register
  // or unregister toggles.
  for (auto& ref : std::vector<Ref<Toggle>>(_toggles))
    if (auto* other = ref.TryGet(); other && other != &toggle && other->IsOn()) other->SetIsOn(false);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> on;
  for (auto& ref : _toggles)
    if (auto* toggle = ref.TryGet(); toggle && toggle->IsOn() && toggle->IsActiveAndEnabled()) on.push_back(toggle);
  return on;
}

bool ToggleGroup::AnyTogglesOn() const { return !ActiveToggles().empty(); }

void ToggleGroup::SetAllTogglesOff() {
  for (auto& ref : std::vector<Ref<Toggle>>(_toggles))
    if (auto* toggle = ref.TryGet()) toggle->SetIsOn(false);
}

}  // namespace Engine
