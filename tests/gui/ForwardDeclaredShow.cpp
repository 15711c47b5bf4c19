// Opens a controller whose class this file only declares, as the game's flow does with the screens.
#include "gui/manager/IGuiManager.h"

namespace GuiTest {
class MainScreen;

MainScreen* ShowMainScreenByName(Zelmora::Gui::IGuiManager& gui) {
  return gui.Show<MainScreen>(Zelmora::Gui::DisplayMode::Screen, [](MainScreen&) {});
}
}  // namespace GuiTest
