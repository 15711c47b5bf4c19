/*
 * Updates the banner's label and switches the banner and its icon together.
 */
#include "gui/messages/ConnectionElement.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Text.h"
#include "gui/messages/ConnectingIcon.h"

namespace Zelmora::Gui::Controllers::Elements {

void ConnectionElement::Describe(Engine::TypeBuilder<ConnectionElement>& type) {
  type.Field("_label", &ConnectionElement::_label).Field("_connectingIcon", &ConnectionElement::_connectingIcon);
}

void ConnectionElement::Show(bool show, const std::string& text) {
  if (_label) _label->SetText(text);
  if (show == Owner().ActiveInHierarchy()) return;
  // The icon goes first because it checks ActiveInHierarchy: under an already hidden banner, its
  // Show(false) would do nothing and leave its start time set.
  if (_connectingIcon) _connectingIcon->Show(show);
  Owner().SetActive(show);
}

}  // namespace Zelmora::Gui::Controllers::Elements
