#pragma once

namespace Zelmora::Gui {

class GuiControllerBase;

/// A controller entered (Opened true) or left (false) the GUI stack.
struct GuiStackChange {
  GuiControllerBase* Controller = nullptr;
  bool Opened = false;
};

}  // namespace Zelmora::Gui
