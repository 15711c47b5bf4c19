#pragma once
#include <memory>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Text.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/CGUI.h"
#include "screens/SpecialButton.h"

namespace Zelmora::Tarnwick::Gui {

/// The won level: its reward is paid as the screen opens; Continue goes back to the lobby.
class WinScreen final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<WinScreen>& type) {
    type.Base<::Zelmora::Gui::GuiController>()
        .Field("rewardText", &WinScreen::rewardText)
        .Field("continueBtn", &WinScreen::continueBtn);
  }

  Engine::Task<> Init() override;

 private:
  Engine::Ref<Engine::Text> rewardText;
  Engine::Ref<SpecialButton> continueBtn;
  Engine::Ref<AppManagers::MData> _data;
  Engine::Ref<AppManagers::MConfig> _config;
  Engine::Ref<AppManagers::MGame> _game;
  std::shared_ptr<::Zelmora::Gui::CGUI> _gui;
};

}  // namespace Zelmora::Tarnwick::Gui
