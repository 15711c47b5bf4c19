/*
 * Keeps a tab's two flags and applies them to its optional views and button. SetEnabled goes
 * through SetSelected when it switches the tab off, so a disabled tab does not stay selected.
 */
#include "gui/widgets/DialogTab.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"  // Selectable.h needs it complete
#include "gui/effects/GuiEffect.h"

namespace Zelmora::Gui::Controllers::Elements {

using Utils::GuiEffect::GuiEffect;

void DialogTab::Describe(Engine::TypeBuilder<DialogTab>& type) {
  type.Field("_id", &DialogTab::_id)
      .Field("_button", &DialogTab::_button)
      .Field("_selectedView", &DialogTab::_selectedView)
      .Field("_deselectedView", &DialogTab::_deselectedView)
      .Field("_selected", &DialogTab::_selected)
      .Field("_enabled", &DialogTab::_enabled);
}

void DialogTab::SetSelected(bool value) {
  _selected = value;
  if (_selectedView) _selectedView->SetActive(value);
  if (_deselectedView) _deselectedView->SetActive(!value);
}

void DialogTab::SetEnabled(bool value) {
  _enabled = value;
  if (value) {
    // Enabling does not bring back a selection that was lost on disabling.
    if (_deselectedView) GuiEffect::Reset(*_deselectedView, this);
  } else {
    // Deselecting first makes the deselected view the active one before it is desaturated.
    SetSelected(false);
    if (_deselectedView) GuiEffect::Desaturate(*_deselectedView, this, true);
  }
  if (_button) _button->SetInteractable(_enabled);
}

}  // namespace Zelmora::Gui::Controllers::Elements
