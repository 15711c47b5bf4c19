#pragma once
// The click-to-close backdrop kept directly under the top dialog.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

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
  GuiControllerBase* Dialog() const { return _dialogController.TryGet(); }

  void WhenCreated() override;

 private:
  // The backdrop outlives both in the pool, and either may go first.
  Engine::Ref<GuiManager> _guiManager;
  Engine::Ref<GuiControllerBase> _dialogController;
};

}  // namespace Zelmora::Gui
