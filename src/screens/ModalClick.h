#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"

namespace Zelmora::Tarnwick::Gui {

/// On the dialogs' backdrop: a click on its button closes the dialog above, unless that dialog is modal.
class ModalClick final : public Engine::Behaviour {
 public:
  void WhenEnabled() override;
  void WhenDisabled() override { _clicks.Dispose(); }

 private:
  Engine::Disposable _clicks;
};

}  // namespace Zelmora::Tarnwick::Gui
