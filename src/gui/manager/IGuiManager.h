#pragma once
// How every other part opens, finds and closes GUI controllers. Reach it through the CGUI contract:
//
//   Modules::All().ResolveAsync<CGUI>() ... gui->GuiManager.Value()->Show<LobbyController>(DisplayMode::Screen);
//
// Controllers are named by type and may be only forward-declared where they are opened (see GuiType.h):
// - the template of controller class `X` in the pool "GuiPool" is named "X" (its short class name);
// - the typed forms (Show<T>, TryGet<T>, TryGetOrCreate<T>, GetAll<T>, Close<T>) match controllers whose runtime
//   class is exactly T, and hand back a T* that is valid as soon as T is complete where it is used; a caller that
//   only forward-declares T may keep or compare the pointer and pass it on, nothing more;
// - TryGet(GuiType) also finds subclasses registered with the type registry and, given GuiType::Implementing<I>(),
//   controllers that implement the interface I; it returns the base pointer.
#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Disposable.h"
#include "engine/reactive/Observable.h"
#include "gui/manager/DisplayMode.h"
#include "gui/manager/GuiStackChange.h"
#include "gui/manager/GuiType.h"

namespace Zelmora::Gui {

class GuiControllerBase;

class IGuiManager {
 public:
  using ControllerAction = std::function<void(GuiControllerBase&)>;
  template <class T>
  using SetUp = std::function<void(T&)>;

  virtual ~IGuiManager() = default;

  /// The device's back key, when no controller on the stack took it (raised by the back-key listener).
  virtual Engine::Observable<Engine::Unit> OnBackButton() = 0;
  /// The top controller after a change, or nullptr when the stack is empty.
  virtual Engine::Observable<GuiControllerBase*> TopChanged() = 0;
  virtual Engine::Observable<GuiStackChange> OnGuiStackChanged() = 0;

  /// Routes the back key down the stack, from the top.
  virtual void OnAndroidBackButtonPressed() = 0;
  /// Applies when priority is at least that of the last accepted switch.
  virtual void DisableBackButtonProcessing(bool value, int priority) = 0;
  virtual void DisableBackButtonProcessing(bool disable) = 0;

  /// Newest short class name shown, or "".
  virtual std::string LastOpenedGui() const = 0;
  /// Short class names of shown controllers, newest first, at most 10.
  virtual const std::vector<std::string>& OpenedGui() const = 0;

  /// First controller from the bottom whose class is the type, derives from it or implements it; or nullptr.
  virtual GuiControllerBase* TryGet(const GuiType& type) = 0;
  /// Logs, shows, runs `setUp` (when given) after the controller is on the stack, raises OnGuiStackChanged.
  virtual GuiControllerBase* Show(const GuiType& type, DisplayMode mode, const ControllerAction& setUp) = 0;
  GuiControllerBase* Show(const GuiType& type, DisplayMode mode) { return Show(type, mode, nullptr); }
  /// The controller already on the stack (nothing else happens), else Show.
  virtual GuiControllerBase* TryGetOrCreate(const GuiType& type, DisplayMode mode, const ControllerAction& setUp) = 0;

  virtual GuiControllerBase* GetStackLast() const = 0;
  virtual GuiControllerBase* GetStackLast(DisplayMode mode) const = 0;
  virtual std::vector<GuiControllerBase*> GetStack(DisplayMode mode) const = 0;
  /// Every controller on the stack, bottom first.
  virtual std::vector<GuiControllerBase*> GetStack() const = 0;
  virtual bool HasOpenWindows() const = 0;
  virtual bool ModalWindowOpened() const = 0;
  virtual int GetCurrentMaxSortingOrder() const = 0;

  virtual void ShowAlert(const std::string& message) = 0;
  virtual void ShowWarning(const std::string& message, float delay) = 0;
  virtual void ShowMessage(const std::string& message) = 0;
  virtual void ShowConnection(bool connecting, const std::string& message) = 0;

  virtual void Close(GuiControllerBase& controller, bool animate) = 0;
  virtual void CloseAll() = 0;
  virtual void CloseAll(const std::function<bool(GuiControllerBase&)>& predicate) = 0;
  /// Switches animation off on every controller on the stack, then CloseAllExcept.
  virtual void ImmediatelyCloseAllExcept(const std::vector<GuiType>& except) = 0;
  /// Closes (animated) every controller whose exact class is not listed; GuiType::Of<Modal>() keeps the backdrop.
  virtual void CloseAllExcept(const std::vector<GuiType>& except) = 0;
  virtual void CloseAllDialogs() = 0;
  /// Closes (animated) every controller of exactly that class.
  virtual void Close(const GuiType& type) = 0;

  // --- Typed forms; T may be incomplete (see the top of this file) ---

  template <class T>
  T* Show(DisplayMode mode, SetUp<T> setUp = nullptr) {
    return As<T>(Show(GuiType::Of<T>(), mode, Wrap(std::move(setUp))));
  }
  template <class T>
  T* TryGetOrCreate(DisplayMode mode, SetUp<T> setUp = nullptr) {
    return As<T>(TryGetOrCreate(GuiType::Of<T>(), mode, Wrap(std::move(setUp))));
  }
  template <class T>
  T* TryGet() {
    return As<T>(FirstExactly(GuiType::Of<T>()));
  }
  template <class T>
  std::vector<T*> GetAll() {
    std::vector<T*> result;
    for (auto* controller : AllExactly(GuiType::Of<T>())) result.push_back(As<T>(controller));
    return result;
  }
  /// Without waiting: `callback` with the controller when one is on the stack. With waiting: checks now and then
  /// once per frame until one is there.
  template <class T>
  void TryGet(SetUp<T> callback, bool waitForController) {
    WhenPresent(GuiType::Of<T>(), waitForController,
                [callback = std::move(callback)](GuiControllerBase& controller) { callback(*As<T>(&controller)); });
  }
  template <class T>
  void Close() {
    Close(GuiType::Of<T>());
  }

 protected:
  virtual GuiControllerBase* FirstExactly(const GuiType& type) const = 0;
  virtual std::vector<GuiControllerBase*> AllExactly(const GuiType& type) const = 0;
  virtual void WhenPresent(const GuiType& type, bool wait, ControllerAction callback) = 0;

  /// The complete object of a controller; for a controller whose class is exactly T, that is the T.
  static void* MostDerived(GuiControllerBase* controller);
  template <class T>
  static T* As(GuiControllerBase* controller) {
    return controller ? static_cast<T*>(MostDerived(controller)) : nullptr;
  }
  template <class T>
  static ControllerAction Wrap(SetUp<T> setUp) {
    if (!setUp) return nullptr;
    return [setUp = std::move(setUp)](GuiControllerBase& controller) { setUp(*As<T>(&controller)); };
  }
};

}  // namespace Zelmora::Gui
