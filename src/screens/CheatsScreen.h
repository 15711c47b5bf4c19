#pragma once
#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorBlock.h"
#include "gui/controllers/GuiController.h"
#include "screens/CheatMenu.h"

namespace Zelmora::Tarnwick::Gui {

/// The quiet button in the corner that opens and closes the cheat menu; it turns red while an error is flagged.
class CheatsScreen final : public ::Zelmora::Gui::GuiController {
 public:
  static void Describe(Engine::TypeBuilder<CheatsScreen>& type);

  static bool Error();
  static void SetError(bool error);
  static const Engine::ColorBlock& GreenBlock();
  static const Engine::ColorBlock& RedBlock();

  void WhenStarted() override;
  void EveryFrame() override;
  void WhenDestroyed() override;

  /// Opens a menu filling the GUI's root canvas, or closes the open one.
  void OnCheatMenu();
  /// Clears the error flag.
  void Button1ClickHandler();
  CheatMenu* CurrentMenu() const;

 private:
  void ApplyColors();

  Engine::Ref<Engine::Button> _button;
  Engine::AssetReference<Engine::Template> _cheatMenuTemplate;
  Engine::Ref<CheatMenu> _currentCheatMenuView;
  Engine::Disposable _click;
};

}  // namespace Zelmora::Tarnwick::Gui
