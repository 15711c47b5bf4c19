#pragma once
#include <memory>

#include "engine/assets/TypeBuilder.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/CGUI.h"
#include "screens/SpecialButton.h"

namespace Zelmora::Tarnwick {

/// The bar at the top: the level, the coins, and either the settings (in the lobby) or the restart button (in a
/// round), following which screen opens.
class TopPanel final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<TopPanel>& type);

  Engine::Task<> Init() override;
  void OnStackChanged(::Zelmora::Gui::GuiControllerBase* gui, bool opened);
  void Dispose() override;

 private:
  Engine::Ref<Engine::RectTransform> _settings;
  Engine::Ref<Engine::Text> _levelNumText;
  Engine::Ref<Engine::Text> _moneyText;
  Engine::Ref<Engine::RectTransform> _levelProgressBar;
  Engine::Ref<Engine::Image> _levelProgressFill;
  Engine::Ref<Engine::Text> _levelProgressText;
  Engine::Ref<Gui::SpecialButton> _restartButton;
  std::shared_ptr<::Zelmora::Gui::CGUI> _gui;
  Engine::Ref<AppManagers::MData> _data;
  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MWorld> _world;
  Engine::Ref<AppManagers::MConfig> _config;
  Engine::Disposable _stackChanges;
};

}  // namespace Zelmora::Tarnwick
