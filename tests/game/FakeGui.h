/*
 * Tests read two records here: `shown` gets one entry for each call of Show, and `closedAllExcept`
 * one list for each close-all-except request. TryGetOrCreate passes through Show, and
 * ImmediatelyCloseAllExcept through CloseAllExcept, so the records don't tell the two forms apart.
 * The queries answer as if nothing were open, and the remaining requests, such as Close or
 * ShowAlert, leave no trace. The observables can be subscribed to, but nothing here fires them.
 * The records only grow, so a test that wants to count from a certain point clears them first.
 */
#pragma once
// A GUI manager that opens nothing and remembers what it was asked, with the contract that publishes it.
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Subject.h"
#include "gui/controllers/GuiControllerBase.h"
#include "gui/manager/CGUI.h"
#include "gui/manager/IGuiManager.h"

namespace Tests {

class FakeGui final : public Zelmora::Gui::IGuiManager {
 public:
  struct Shown {
    std::string type;
    Zelmora::Gui::DisplayMode mode;
  };
  std::vector<Shown> shown;
  // One inner list for each request, holding the full names of the types to be spared, in the
  // order given. An empty inner list is a request that spared nothing.
  std::vector<std::vector<std::string>> closedAllExcept;

  /// The short names of the shown types, in order.
  std::vector<std::string> ShownNames() const {
    std::vector<std::string> names;
    // A full name "A.B.LobbyScreen" has its last dot at 3, so the text from 4 on, "LobbyScreen",
    // is kept. Without a dot, rfind gives npos, which wraps to 0 when 1 is added, and the whole
    // name stays.
    for (auto& entry : shown) names.push_back(entry.type.substr(entry.type.rfind('.') + 1));
    return names;
  }

  Engine::Observable<Engine::Unit> OnBackButton() override { return _unit.AsObservable(); }
  Engine::Observable<Zelmora::Gui::GuiControllerBase*> TopChanged() override { return _top.AsObservable(); }
  Engine::Observable<Zelmora::Gui::GuiStackChange> OnGuiStackChanged() override { return _stack.AsObservable(); }
  void OnAndroidBackButtonPressed() override {}
  void DisableBackButtonProcessing(bool, int) override {}
  void DisableBackButtonProcessing(bool) override {}
  std::string LastOpenedGui() const override { return ""; }
  const std::vector<std::string>& OpenedGui() const override { return _opened; }
  Zelmora::Gui::GuiControllerBase* TryGet(const Zelmora::Gui::GuiType&) override { return nullptr; }
  Zelmora::Gui::GuiControllerBase* Show(const Zelmora::Gui::GuiType& type, Zelmora::Gui::DisplayMode mode,
                                        const ControllerAction& setUp) override {
    // Recorded before the set-up runs, so a screen that the set-up itself shows comes after this
    // one in `shown`.
    shown.push_back({type.FullName(), mode});
    if (setUp) setUp(*Dummy());
    // Null even after the set-up has run, so game code under test must cope with a Show that hands
    // back no controller.
    return nullptr;
  }
  Zelmora::Gui::GuiControllerBase* TryGetOrCreate(const Zelmora::Gui::GuiType& type, Zelmora::Gui::DisplayMode mode,
                                                  const ControllerAction& setUp) override {
    return Show(type, mode, setUp);
  }
  Zelmora::Gui::GuiControllerBase* GetStackLast() const override { return nullptr; }
  Zelmora::Gui::GuiControllerBase* GetStackLast(Zelmora::Gui::DisplayMode) const override { return nullptr; }
  std::vector<Zelmora::Gui::GuiControllerBase*> GetStack(Zelmora::Gui::DisplayMode) const override { return {}; }
  std::vector<Zelmora::Gui::GuiControllerBase*> GetStack() const override { return {}; }
  bool HasOpenWindows() const override { return false; }
  bool ModalWindowOpened() const override { return false; }
  int GetCurrentMaxSortingOrder() const override { return 0; }
  void ShowAlert(const std::string&) override {}
  void ShowWarning(const std::string&, float) override {}
  void ShowMessage(const std::string&) override {}
  void ShowConnection(bool, const std::string&) override {}
  void Close(Zelmora::Gui::GuiControllerBase&, bool) override {}
  void CloseAll() override {}
  void CloseAll(const std::function<bool(Zelmora::Gui::GuiControllerBase&)>&) override {}
  void ImmediatelyCloseAllExcept(const std::vector<Zelmora::Gui::GuiType>& except) override { CloseAllExcept(except); }
  void CloseAllExcept(const std::vector<Zelmora::Gui::GuiType>& except) override {
    std::vector<std::string> names;
    for (auto& type : except) names.push_back(type.FullName());
    closedAllExcept.push_back(names);
  }
  void CloseAllDialogs() override {}
  void Close(const Zelmora::Gui::GuiType&) override {}

 protected:
  Zelmora::Gui::GuiControllerBase* FirstExactly(const Zelmora::Gui::GuiType&) const override { return nullptr; }
  std::vector<Zelmora::Gui::GuiControllerBase*> AllExactly(const Zelmora::Gui::GuiType&) const override { return {}; }
  void WhenPresent(const Zelmora::Gui::GuiType&, bool, ControllerAction) override {}

 private:
  /// The controller handed to set-up actions; the game's actions never touch it.
  struct DummyController final : Zelmora::Gui::GuiControllerBase {
    void Close() override {}
  };
  Zelmora::Gui::GuiControllerBase* Dummy() {
    // Made at the first set-up action and then reused, so a test without such actions gets no
    // extra object in its scene. An application must be current by then, which is why this isn't
    // done at construction.
    if (!_dummy) _dummy = &Engine::Application::Current().CreateObject("Dummy").AddComponent<DummyController>();
    return _dummy.TryGet();
  }
  Engine::Ref<DummyController> _dummy;
  Engine::Subject<Engine::Unit> _unit;
  Engine::Subject<Zelmora::Gui::GuiControllerBase*> _top;
  Engine::Subject<Zelmora::Gui::GuiStackChange> _stack;
  // Stays empty; it exists because OpenedGui returns a reference and needs something that outlives
  // the call.
  std::vector<std::string> _opened;
};

}  // namespace Tests
