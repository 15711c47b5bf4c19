#pragma once
#include "engine/assets/TypeBuilder.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiController.h"
#include "screens/SpecialButton.h"

namespace Zelmora::Tarnwick::Gui {

/// The lost level: Continue goes back to the lobby, where the same level waits.
class FailScreen final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<FailScreen>& type) {
    type.Base<::Zelmora::Gui::GuiController>().Field("continueBtn", &FailScreen::continueBtn);
  }

  Engine::Task<> Init() override;

 private:
  Engine::Ref<SpecialButton> continueBtn;
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Gui
