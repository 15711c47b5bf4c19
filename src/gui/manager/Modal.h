#pragma once
// The click-to-close backdrop kept directly under the top dialog.
#include "engine/core/Behaviour.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::Gui {

class GuiManager;
class GuiControllerBase;

class Modal final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<Modal>& type);

  void Init(GuiManager* guiManager, GuiControllerBase* dialogController);
  /// Bound to a click on the backdrop: closes the dialog above unless it is modal.
  void OnClicked();
  GuiControllerBase* Dialog() const { return _dialogController; }

  void WhenCreated() override;

 private:
  GuiManager* _guiManager = nullptr;
  GuiControllerBase* _dialogController = nullptr;
};

}  // namespace Zelmora::Gui
