/*
 * Mirrors the toggle's value onto two object lists, which get opposite active states.
 */
#include "screens/SwitchLook.h"

namespace Zelmora::Tarnwick::Gui {

void SwitchLook::WhenEnabled() {
  // Drops the earlier subscription, so enabling twice leaves one listener.
  _changes.Dispose();
  if (toggle) _changes = toggle->OnValueChanged().Subscribe([this](bool on) { Show(on); });
}

void SwitchLook::Show(bool on) {
  for (auto& object : onObjects)
    if (object) object->SetActive(on);
  for (auto& object : offObjects)
    if (object) object->SetActive(!on);
}

}  // namespace Zelmora::Tarnwick::Gui
