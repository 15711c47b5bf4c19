/*
 * Keeps one selected index over a list of tab entries. Button clicks and Init both end in
 * OnTabSelected, which finds the tab by its scene object, updates the buttons and, only when the
 * index changes, the views and the callback.
 */
#include "gui/widgets/DialogTabsManager.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"  // Selectable.h needs it complete
#include "gui/widgets/DialogTab.h"

namespace Zelmora::Gui {

using Controllers::Elements::DialogTab;

void DialogTabsManager::Describe(Engine::TypeBuilder<DialogTabsManager>& type) {
  type.Field("_tabCallbacks", &DialogTabsManager::_tabCallbacks);
}

void DialogTabsManager::WhenCreated() {
  for (auto& entry : _tabCallbacks)
    if (!entry.Resolve()) break;  // the entries after an unbindable one stay unbound
  for (auto& entry : _tabCallbacks) {
    if (!entry.Tab || !entry.Tab->Button()) continue;
    // The click holds a reference to the tab's object, not to the list entry. If it no longer
    // resolves, the null it yields selects nothing.
    Engine::Ref<Engine::SceneObject> tabObject(&entry.Tab->Owner());
    entry.Tab->Button()
        ->OnClick.Subscribe([this, tabObject] { OnTabSelected(tabObject.TryGet()); })
        .AddTo(_buttonBindings);
  }
}

void DialogTabsManager::WhenDestroyed() { _buttonBindings.Clear(); }

void DialogTabsManager::Init(int tabIndx) {
  // Forgetting the selection first gets OnTabSelected past its same-index return. An index out of
  // range leaves it at -1, with the views as they were.
  _selectedTabIndx = -1;
  if (tabIndx < 0 || tabIndx >= static_cast<int>(_tabCallbacks.size())) return;
  auto& entry = _tabCallbacks[tabIndx];
  if (!entry.Tab) return;
  OnTabSelected(&entry.Tab->Owner());
}

void DialogTabsManager::OnTabSelected(Engine::SceneObject* selectedTabObj) {
  int index = -1;
  for (int i = 0; selectedTabObj && index < 0 && i < static_cast<int>(_tabCallbacks.size()); ++i)
    if (auto* tab = _tabCallbacks[i].Tab.TryGet(); tab && &tab->Owner() == selectedTabObj) index = i;
  // An object that is none of the tabs selects nothing: the buttons and the selection stay, and no callback runs.
  if (index < 0) return;
  // Runs even when the tab is already selected: DialogTab::SetEnabled can turn the selected tab's
  // button back on, and selecting it again turns it off.
  for (int i = 0; i < static_cast<int>(_tabCallbacks.size()); ++i) {
    auto* tab = _tabCallbacks[i].Tab.TryGet();
    if (tab && tab->Button()) tab->Button()->SetInteractable(i == index ? false : tab->Enabled());
  }
  if (index == _selectedTabIndx) return;
  ArrangeTabs(selectedTabObj);
  // Stored before the callback, so that a callback reading SelectedTab gets the new index.
  _selectedTabIndx = index;
  if (auto& callback = _tabCallbacks[index].Callback()) callback();
}

void DialogTabsManager::ArrangeTabs(Engine::SceneObject* selectedTab) {
  if (!selectedTab) return;
  for (auto& entry : _tabCallbacks)
    if (auto* tab = entry.Tab.TryGet()) tab->SetSelected(&tab->Owner() == selectedTab);
}

std::vector<DialogTab*> DialogTabsManager::Tabs() const {
  std::vector<DialogTab*> tabs;
  // Entries without a tab stay in the list as null, so positions match the indices that Init
  // takes.
  for (auto& entry : _tabCallbacks) tabs.push_back(entry.Tab.TryGet());
  return tabs;
}

}  // namespace Zelmora::Gui
