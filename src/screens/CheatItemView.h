#pragma once
#include <memory>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/CheatItem.h"

namespace Zelmora::Tarnwick::Gui {

class CheatMenu;

/// One entry of the cheat menu: a cheat, a sub-menu in brackets, or the way back.
class CheatItemView final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CheatItemView>& type);

  void Init(CheatMenu& cheatMenu, std::shared_ptr<CheatItem> cheatItem);
  /// The back entry, titled after the node the menu goes back to.
  void InitAsBack(CheatMenu& cheatMenu, const std::shared_ptr<CheatItem>& cheatItemRoot,
                  const std::shared_ptr<CheatItem>& cheatItem = nullptr);
  const CheatItem* Item() const { return _cheatItem.get(); }
  Engine::Button* EntryButton() const { return _button.TryGet(); }
  void WhenDestroyed() override { _click.Dispose(); }

 private:
  void OnClick();
  void OnItemModify();
  /// Runs a cheat and closes the menu unless it is locked; a failure is logged.
  void Execute(const std::function<void()>& cheat);

  Engine::Ref<Engine::Text> _title;
  Engine::Ref<Engine::Button> _button;
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<CheatMenu> _cheatMenu;
  std::shared_ptr<CheatItem> _cheatItem;
  Engine::Disposable _click;
};

}  // namespace Zelmora::Tarnwick::Gui
