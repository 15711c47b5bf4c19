#pragma once
// A group of dialog tabs: selecting one marks it selected, turns its button off and runs its callback. Each tab's
// button selects its tab.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "gui/widgets/TabCallbackEntry.h"

namespace Zelmora::Gui {

class DialogTabsManager final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<DialogTabsManager>& type);

  void WhenCreated() override;
  void WhenDestroyed() override;

  /// Selects the tab at that index afresh: its callback runs even when it was selected.
  void Init(int tabIndx);
  /// The tab whose scene object this is; anything else leaves the selection as it is.
  void OnTabSelected(Engine::SceneObject* selectedTabObj);

  int SelectedTab() const { return _selectedTabIndx; }
  std::vector<Controllers::Elements::DialogTab*> Tabs() const;

 private:
  void ArrangeTabs(Engine::SceneObject* selectedTab);

  std::vector<Data::TabCallbackEntry> _tabCallbacks;
  int _selectedTabIndx = -1;
  Engine::CompositeDisposable _buttonBindings;
};

}  // namespace Zelmora::Gui
