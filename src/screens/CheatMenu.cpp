/*
 * Walks the cheat tree one level at a time: _current is the node on show and _path holds the nodes
 * above it, root first. Moving forward or back changes these two and then calls Rebuild, which
 * replaces all the entry views. A cheat that needs text is parked in _cheatItemForInput until the
 * button or the field submits it. Closing destroys the menu's own object.
 */
#include "screens/CheatMenu.h"

#include <algorithm>

#include "foundation/logging/ZelmoraLog.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "screens/CheatLogic.h"
#include "screens/RequiredTemplate.h"

namespace Zelmora::Tarnwick::Gui {

using Utils::ZelmoraLog;

void CheatMenu::Describe(Engine::TypeBuilder<CheatMenu>& type) {
  type.Field("_itemTemplate", &CheatMenu::_itemTemplate)
      .Field("_itemsContainer", &CheatMenu::_itemsContainer)
      .Field("_lockMenuImage", &CheatMenu::_lockMenuImage)
      .Field("_inputBlock", &CheatMenu::_inputBlock)
      .Field("_botBlock", &CheatMenu::_botBlock)
      .Field("botBlockToggles", &CheatMenu::botBlockToggles)
      .Field("_inputText", &CheatMenu::_inputText)
      .Field("_lockButton", &CheatMenu::_lockButton)
      .Field("_submitButton", &CheatMenu::_submitButton)
      .Field("_inputField", &CheatMenu::_inputField)
      .Method("Close", &CheatMenu::Close)
      .Method("OnBack", &CheatMenu::OnBack)
      .Method("OnLockMenu", &CheatMenu::OnLockMenu)
      .Method("OnInputSubmit", &CheatMenu::OnInputSubmit);
}

void CheatMenu::WhenCreated() {
  if (_lockButton) _lockButton->OnClick.Subscribe([this] { OnLockMenu(); }).AddTo(_controls);
  if (_submitButton) _submitButton->OnClick.Subscribe([this] { OnInputSubmit(); }).AddTo(_controls);
  if (_inputField) _inputField->OnSubmit.Subscribe([this](const std::string&) { OnInputSubmit(); }).AddTo(_controls);
  // Shares ownership of the root, so the nodes on show live on even if CheatLogic replaces its
  // tree.
  _current = CheatLogic::Instance().RootItem;
  Rebuild();
}

void CheatMenu::WhenDestroyed() { _controls.Clear(); }

void CheatMenu::Rebuild() {
  // The check skips entries that are already gone.
  for (auto& view : _views)
    if (view) view->Owner().Destroy();
  _views.clear();
  auto& entry = RequiredTemplate<CheatItemView>(_itemTemplate, "CheatMenu._itemTemplate");
  auto make = [this, &entry]() -> CheatItemView& {
    auto& view = *::SceneObjectExtensions::InstantiateInParent<CheatItemView>(entry, *_itemsContainer);
    _views.emplace_back(view);
    return view;
  };
  // At the root the path is empty and there is no way back to show.
  if (!_path.empty()) make().InitAsBack(*this, _path.back());
  for (auto& child : _current->Items) make().Init(*this, child);
}

void CheatMenu::OnForward(std::shared_ptr<CheatItem> item) {
  // After going from the root through "БОЙ" to "Результат" the path holds the root and "БОЙ", so
  // the back entry is titled "БОЙ".
  _path.push_back(_current);
  _current = std::move(item);
  Rebuild();
}

void CheatMenu::OnBack() {
  if (_path.empty()) return;
  _current = _path.back();
  _path.pop_back();
  Rebuild();
}

void CheatMenu::OnLockMenu() {
  // The lock works without an image, which is only its indicator.
  LockMode = !LockMode;
  if (!_lockMenuImage) return;
  auto color = _lockMenuImage->GetColor();
  // Locking adds a quarter to the opacity and unlocking takes it off, so 0.5 becomes 0.75 and then
  // 0.5 again.
  color.a = std::clamp(color.a + (LockMode ? 0.25f : -0.25f), 0.0f, 1.0f);
  _lockMenuImage->SetColor(color);
}

void CheatMenu::EnableInputMode(std::shared_ptr<CheatItem> cheatItemForInput) {
  // Replaces a cheat that was still waiting, so the text goes to the one chosen last.
  _cheatItemForInput = std::move(cheatItemForInput);
  if (_inputBlock) _inputBlock->SetActive(true);
  if (_inputField) _inputField->ActivateInputField();
}

void CheatMenu::OnInputSubmit() {
  if (!_cheatItemForInput) return;
  // Taken out before it runs, so a second submit event finds nothing waiting and cannot run the
  // cheat twice.
  auto item = std::move(_cheatItemForInput);
  _cheatItemForInput = nullptr;
  // The input field is preferred, the plain text is the fallback, and with neither the cheat gets
  // an empty string.
  const std::string text = _inputField ? _inputField->GetText() : _inputText ? _inputText->GetText() : "";
  ZelmoraLog::Log("Execute cheat: " + item->Title + " with " + text);
  try {
    // Throws for text the cheat refuses, such as "abc" for a number of coins; the menu then closes
    // even when locked.
    item->ActionInput(text);
  } catch (const std::exception& error) {
    ZelmoraLog::LogException(error);
    Close();
    return;
  }
  if (_inputBlock) _inputBlock->SetActive(false);
  if (!LockMode) Close();
}

// The path goes with the object, so a newly created menu starts at the root.
void CheatMenu::Close() { Owner().Destroy(); }

}  // namespace Zelmora::Tarnwick::Gui
