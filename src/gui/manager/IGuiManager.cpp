/*
 * Finds a controller's complete object here, where GuiControllerBase is fully defined.
 */
#include "gui/manager/IGuiManager.h"

#include "gui/controllers/GuiControllerBase.h"

namespace Zelmora::Gui {

void* IGuiManager::MostDerived(GuiControllerBase* controller) { return dynamic_cast<void*>(controller); }

}  // namespace Zelmora::Gui
