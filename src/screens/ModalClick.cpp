/*
 * Wires the click only when both components sit on this object, dropping any earlier subscription
 * so one click is not handled twice.
 */
#include "screens/ModalClick.h"

#include "engine/ui/Button.h"
#include "gui/manager/Modal.h"

namespace Zelmora::Tarnwick::Gui {

void ModalClick::WhenEnabled() {
  _clicks.Dispose();
  auto* button = GetComponent<Engine::Button>();
  auto* modal = GetComponent<::Zelmora::Gui::Modal>();
  if (button && modal) _clicks = button->OnClick.Subscribe([modal] { modal->OnClicked(); });
}

}  // namespace Zelmora::Tarnwick::Gui
