/*
 * Keeps the open controllers as one list of DisplayVO entries and offers the calls that show, find
 * and close them. The typed calls of IGuiManager, such as Show<T>, turn T into a GuiType and end
 * in the overrides declared here. Two subjects tell subscribers about a new top controller and
 * about controllers entering or leaving. Back-key handling, the backdrop and the fades belong to
 * the same object, since they depend on what is on the stack.
 */
#pragma once
// The stack of open controllers, placed in the game scene. When it starts it registers the CGUI contract in
// Modules::All(); everyone else reaches it through that contract (IGuiManager.h).
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/Subject.h"
#include "engine/tween/Tween.h"
#include "gui/manager/CGUI.h"
#include "gui/manager/DisplayVO.h"
#include "gui/manager/GuiFactory.h"
#include "gui/manager/IGuiManager.h"

namespace Engine {
class SpawnPool;
class Transform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Canvases {
class StaticCanvas;
class DynamicCanvas;
}  // namespace Zelmora::Gui::Canvases

namespace Zelmora::Gui {

class BackButtonListener;

class GuiManager : public Engine::Behaviour, public IGuiManager {
 public:
  static void Describe(Engine::TypeBuilder<GuiManager>& type);

  void WhenStarted() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;

  void SetStaticCanvas(Canvases::StaticCanvas* canvas);
  Canvases::StaticCanvas* StaticCanvas() const;

  // IGuiManager
  Engine::Observable<Engine::Unit> OnBackButton() override;
  Engine::Observable<GuiControllerBase*> TopChanged() override { return _topChanged.AsObservable(); }
  Engine::Observable<GuiStackChange> OnGuiStackChanged() override { return _guiStackChanged.AsObservable(); }
  void OnAndroidBackButtonPressed() override;
  // By the interface's rule, once a switch with priority 5 is accepted, one with 3 is ignored and
  // another with 5 still applies.
  void DisableBackButtonProcessing(bool value, int priority) override;
  void DisableBackButtonProcessing(bool disable) override;
  std::string LastOpenedGui() const override;
  // Hands out the member itself, not a copy, so a kept reference shows later changes and must not
  // outlive the manager.
  const std::vector<std::string>& OpenedGui() const override { return _openedGui; }
  // Declaring an overload here hides the base class's overloads of the same name. The using lines
  // below bring back the typed and short forms, so that Show<T>(mode) also compiles on a
  // GuiManager and not only on an IGuiManager.
  GuiControllerBase* TryGet(const GuiType& type) override;
  using IGuiManager::Close;
  using IGuiManager::Show;
  using IGuiManager::TryGet;
  using IGuiManager::TryGetOrCreate;
  GuiControllerBase* Show(const GuiType& type, DisplayMode mode, const ControllerAction& setUp) override;
  GuiControllerBase* TryGetOrCreate(const GuiType& type, DisplayMode mode, const ControllerAction& setUp) override;
  GuiControllerBase* GetStackLast() const override;
  GuiControllerBase* GetStackLast(DisplayMode mode) const override;
  std::vector<GuiControllerBase*> GetStack(DisplayMode mode) const override;
  std::vector<GuiControllerBase*> GetStack() const override;
  bool HasOpenWindows() const override;
  bool ModalWindowOpened() const override;
  int GetCurrentMaxSortingOrder() const override;
  void ShowAlert(const std::string& message) override;
  void ShowWarning(const std::string& message, float delay) override;
  void ShowMessage(const std::string& message) override;
  void ShowConnection(bool connecting, const std::string& message) override;
  void Close(GuiControllerBase& controller, bool animate) override;
  void CloseAll() override;
  void CloseAll(const std::function<bool(GuiControllerBase&)>& predicate) override;
  void ImmediatelyCloseAllExcept(const std::vector<GuiType>& except) override;
  void CloseAllExcept(const std::vector<GuiType>& except) override;
  void CloseAllDialogs() override;
  void Close(const GuiType& type) override;

  virtual void Dispose();
  /// Takes a controller that is being destroyed in place off the stack, as a close without animation would; its
  /// object is left to its destruction. Nothing happens when the controller is not on the stack.
  void Forget(GuiControllerBase& controller);
  /// The presentation switch, for whoever shows the game in that mode; nothing in this game raises or sets it.
  Engine::Subject<bool> PresentationModeChanged;
  // Assigning this flag raises nothing on PresentationModeChanged; a switch that subscribers
  // should notice needs both.
  bool IsPresentation = false;
  /// The backdrop's scene object while one exists.
  Engine::SceneObject* ModalObject() const { return _modal.TryGet(); }

 protected:
  // Serves TryGet<T>, which casts the complete object straight to T*. A subclass returned here
  // would be treated as a T without any check, so the match has to be exact.
  GuiControllerBase* FirstExactly(const GuiType& type) const override;
  std::vector<GuiControllerBase*> AllExactly(const GuiType& type) const override;
  // Takes the callback by value because, with wait, it can run frames after the caller has
  // returned.
  void WhenPresent(const GuiType& type, bool wait, ControllerAction callback) override;

  virtual void SetEnvironment(GuiControllerBase& controller);
  virtual void InitModal(GuiControllerBase* dialog);
  virtual void UpdateModal();
  /// Nobody on the stack took the back key.
  virtual void OnAndroidBackButtonPressedAndNobodyCares() {}

 private:
  GuiControllerBase* ShowOnStack(const GuiType& type, DisplayMode mode);
  void InitController(Engine::SceneObject& guiObject, GuiControllerBase& controller, DisplayMode mode);
  void ResetRect(Engine::SceneObject& object);
  void CreateModal();
  void DespawnModal();
  void AnimateAndDespawn(GuiControllerBase& controller, std::function<void()> callback);
  void Despawn(GuiControllerBase& controller);
  void AfterClose(GuiControllerBase& controller, DisplayMode mode);
  void DoFadeIn(const FadeRequest& request);
  void DoFadeOut(const FadeRequest& request);
  std::list<DisplayVO>::iterator Find(const GuiControllerBase& controller);
  // Copies the entries, so a loop over the result keeps valid iterators even if its body opens or
  // closes controllers. An entry in the copy may by then have left the stack.
  std::vector<DisplayVO> Snapshot() const { return {_guiStack.begin(), _guiStack.end()}; }

  Engine::Ref<Canvases::StaticCanvas> _staticCanvas;
  Engine::Ref<Canvases::DynamicCanvas> _dynamicCanvas;
  Engine::Transform* _root = nullptr;
  std::unique_ptr<GuiFactory> _factory;
  // A list keeps an iterator from Find valid while other entries are added or removed; only
  // erasing its own entry ends it.
  std::list<DisplayVO> _guiStack;
  Engine::Ref<Engine::SceneObject> _modal;
  Engine::Ref<BackButtonListener> _backButtonListener;
  std::optional<Engine::Tween> _fadeTweener;
  Engine::SpawnPool* _templatePool = nullptr;
  Engine::Subject<GuiControllerBase*> _topChanged;
  Engine::Subject<GuiStackChange> _guiStackChanged;
  Engine::CompositeDisposable _lifetimeDisposables;
  std::shared_ptr<CGUI> _contract;
  std::vector<std::string> _openedGui;
  Engine::Disposable _backButtonSubscription;
  // Members are destroyed in reverse order, so this one goes before _contract and before the
  // subjects above.
  Engine::Disposable _registration;
  int _priorityOfDisableBackButtonProcessing = 0;
};

}  // namespace Zelmora::Gui
