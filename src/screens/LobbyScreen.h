#pragma once
#include <memory>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/CGUI.h"
#include "screens/LevelToggle.h"
#include "screens/SpecialButton.h"

namespace Zelmora::Tarnwick::Gui {

/// Where the player stands in the current block of levels; Play starts the round.
class LobbyScreen final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<LobbyScreen>& type);

  Engine::Task<> Init() override;

  /// The block of toggles that holds the saved level, the current one marked.
  void ShowLevel(int level);

 private:
  Engine::Ref<Engine::Button> collectionBtn;
  Engine::Ref<SpecialButton> playBtn;
  std::vector<Engine::Ref<LevelToggle>> levelToggles;
  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MData> _data;
  std::shared_ptr<::Zelmora::Gui::CGUI> _gui;
};

}  // namespace Zelmora::Tarnwick::Gui
