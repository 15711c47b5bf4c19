#pragma once
#include "gui/manager/DisplayMode.h"

namespace Zelmora::Gui {

class GuiControllerBase;

/// One entry of the GUI stack; set by the manager only.
struct DisplayVO {
  GuiControllerBase* Controller = nullptr;
  DisplayMode Mode = DisplayMode::Persistent;
};

}  // namespace Zelmora::Gui
