/*
 * Remembers one dialog and its manager, and closes that dialog when the backdrop is clicked.
 */
#include "gui/manager/Modal.h"

#include "engine/assets/TypeBuilder.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/GuiManager.h"

namespace Zelmora::Gui {

void Modal::Describe(Engine::TypeBuilder<Modal>& type) { type.Method("OnClicked", &Modal::OnClicked); }

void Modal::WhenCreated() {}

void Modal::Init(GuiManager* guiManager, GuiControllerBase* dialogController) {
  _guiManager = guiManager;
  _dialogController = dialogController;
}

void Modal::OnClicked() {
  auto* dialog = _dialogController.TryGet();
  auto* manager = _guiManager.TryGet();
  if (!dialog || !manager) return;
  // IsModal and IsClosing are asked of a GuiController only; a controller of another class skips
  // both checks and is closed through the manager, with animation.
  auto* controller = dynamic_cast<GuiController*>(dialog);
  if (!controller) {
    manager->Close(*dialog, true);
  } else if (!controller->IsModal() && !controller->IsClosing()) {  // a tap during its closing fade closes nothing
    controller->Close();
  }
}

}  // namespace Zelmora::Gui
