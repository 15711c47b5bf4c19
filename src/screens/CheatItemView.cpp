/*
 * Shows one cheat node as a button and turns a click into what the node offers: running an action,
 * asking the menu for text, or opening a sub-menu. Init and InitAsBack are alternatives, and each
 * binds the button to its own handler. The view holds the menu by Ref and checks it before use,
 * since running a cheat can close it.
 */
#include "screens/CheatItemView.h"

#include "foundation/logging/ZelmoraLog.h"
#include "screens/CheatMenu.h"

namespace Zelmora::Tarnwick::Gui {

using Utils::ZelmoraLog;

void CheatItemView::Describe(Engine::TypeBuilder<CheatItemView>& type) {
  type.Field("_title", &CheatItemView::_title)
      .Field("_button", &CheatItemView::_button)
      .Field("_image", &CheatItemView::_image);
}

void CheatItemView::Init(CheatMenu& cheatMenu, std::shared_ptr<CheatItem> cheatItem) {
  _cheatMenu = Engine::Ref<CheatMenu>(&cheatMenu);
  _cheatItem = std::move(cheatItem);
  if (_title) _title->SetText(_cheatItem->HasChildren() ? "[ " + _cheatItem->Title + " ]" : _cheatItem->Title);
  if (_button) _click = _button->OnClick.Subscribe([this] { OnClick(); });
}

void CheatItemView::InitAsBack(CheatMenu& cheatMenu, const std::shared_ptr<CheatItem>& cheatItemRoot,
                               const std::shared_ptr<CheatItem>&) {
  // _cheatItem stays null for a back entry, so Item() returns null and the title comes from the
  // node passed in.
  _cheatMenu = Engine::Ref<CheatMenu>(&cheatMenu);
  if (_title) _title->SetText("<< " + cheatItemRoot->Title + " <<");
  if (_button)
    _click = _button->OnClick.Subscribe([this] {
      if (_cheatMenu) _cheatMenu->OnBack();
    });
}

void CheatItemView::Execute(const std::function<void()>& cheat) {
  ZelmoraLog::Log("Execute cheat: " + _cheatItem->Title);
  try {
    cheat();
  } catch (const std::exception& error) {
    ZelmoraLog::LogException(error);
  }
  // Reached after a failed cheat as well, because the exception has been caught and logged by now.
  if (_cheatMenu && !_cheatMenu->LockMode) _cheatMenu->Close();
}

void CheatItemView::OnClick() {
  // The menu may close, and this entry go with it, in any step: keep the node and the menu for the later steps.
  auto item = _cheatItem;
  auto menu = _cheatMenu;
  if (!item) return;
  if (item->Action) Execute(item->Action);
  // The action gets the node of the tree itself, not a copy, so what it changes is still there
  // when the menu is next built.
  if (item->ActionItemModify) Execute([item] { item->ActionItemModify(*item); });
  if (item->ActionInput && menu) menu->EnableInputMode(item);
  // Kept last because OnForward rebuilds the entries and destroys this one.
  if (item->HasChildren() && menu) menu->OnForward(item);
}

void CheatItemView::OnItemModify() {
  if (_title && _cheatItem) _title->SetText(_cheatItem->Title);
}

}  // namespace Zelmora::Tarnwick::Gui
