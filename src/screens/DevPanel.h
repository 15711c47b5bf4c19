/*
 * Declares the panel as a controller whose buttons and label are filled in through Describe, by
 * the field names registered there, and whose managers are fetched at run time.
 */
#pragma once
#include <memory>

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/MData.h"
#include "game/quality/CQM.h"
#include "game/round/MGame.h"
#include "gui/controllers/GuiController.h"

namespace Zelmora::Tarnwick::Gui {

/// A developer dialog: level jumps, coins, a data reset and the graphics quality in turn.
class DevPanel final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<DevPanel>& type);

  Engine::Task<> Init() override;

 private:
  void ShowQuality();

  Engine::Ref<Engine::Button> closeButton;
  Engine::Ref<Engine::Button> previousLevelButton;
  Engine::Ref<Engine::Button> nextLevelButton;
  Engine::Ref<Engine::Button> addMoneyButton;
  Engine::Ref<Engine::Button> resetButton;
  Engine::Ref<Engine::Button> qualityButton;
  Engine::Ref<Engine::Text> qualityText;
  // Empty until Init has resolved it, as are the two below.
  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MData> _data;
  // Shared ownership: the panel keeps this object alive for as long as it holds the pointer.
  std::shared_ptr<::Zelmora::GameGraphics::CQM> _qm;
};

}  // namespace Zelmora::Tarnwick::Gui
