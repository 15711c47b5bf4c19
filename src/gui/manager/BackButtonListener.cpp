/*
 * Checks the back key every frame and raises OnBackButton on a press; a press while
 * DisableProcessing is set is dropped, not kept.
 */
#include "gui/manager/BackButtonListener.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/input/Input.h"

namespace Zelmora::Gui {

void BackButtonListener::Describe(Engine::TypeBuilder<BackButtonListener>& type) {
  type.Field("DisableProcessing", &BackButtonListener::DisableProcessing);
}

void BackButtonListener::EveryFrame() {
  if (!DisableProcessing && Engine::Input::Current().GetKeyDown(Engine::Key::Back)) OnBackButton.OnNext({});
}

}  // namespace Zelmora::Gui
