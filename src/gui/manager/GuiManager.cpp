/*
 * Keeps the stack of open controllers and what follows from it: who is hidden, where the backdrop
 * lies and who hears the back key first. Show takes an object from the factory and InitController
 * puts it on the stack; Close takes it off, lets it animate, despawns it, and AfterClose brings
 * back what it covered. The end of the list is the top. Loops that hide or close controllers
 * mostly walk a Snapshot, because closing changes the list. WhenStarted must run before the first
 * show, since it sets the root and the factory.
 */
#include "gui/manager/GuiManager.h"

#include <algorithm>

#include "engine/assets/SpawnPool.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/Container.h"
#include "foundation/logging/RoutineHost.h"
#include "foundation/logging/ZelmoraLog.h"
#include "gui/canvases/DynamicCanvas.h"
#include "gui/canvases/StaticCanvas.h"
#include "gui/controllers/GuiController.h"
#include "gui/manager/BackButtonListener.h"
#include "gui/manager/IMessagePanel.h"
#include "gui/manager/Modal.h"

namespace Zelmora::Gui::Controllers {
// The declaration is enough here: the class only serves as a key for GuiType, and the panel itself
// is used through IMessagePanel.
class ScreenMessage;
}

namespace Zelmora::Gui {

using Utils::ZelmoraLog;

namespace {
constexpr std::size_t MaxOpenedGui = 10;
const Engine::Quaternion Identity(1, 0, 0, 0);

// Gives nullptr for a controller that is not a GuiController. Sorting orders, button bindings and
// own canvases exist only there, so callers test the result.
GuiController* AsGuiController(GuiControllerBase* controller) { return dynamic_cast<GuiController*>(controller); }
}  // namespace

void GuiManager::Describe(Engine::TypeBuilder<GuiManager>& type) {
  type.Field("_staticCanvas", &GuiManager::_staticCanvas).Field("_dynamicCanvas", &GuiManager::_dynamicCanvas);
}

void GuiManager::SetStaticCanvas(Canvases::StaticCanvas* canvas) { _staticCanvas = canvas; }

Canvases::StaticCanvas* GuiManager::StaticCanvas() const { return _staticCanvas.TryGet(); }

// --- Start-up and shutdown ---

void GuiManager::WhenStarted() {
  _contract = CGUI::Get(&Owner(), "");
  _templatePool = Engine::SpawnPool::Find("GuiPool");
  // A canvas that is already set wins over the shared instance. With neither, the windows are
  // placed under the manager's own object.
  if (!_staticCanvas) _staticCanvas = Canvases::StaticCanvas::Instance();
  _root = _staticCanvas ? &_staticCanvas->Owner().GetTransform() : &Owner().GetTransform();
  _factory = std::make_unique<GuiFactory>();

  auto& rootObject = _root->Owner();
  auto* listener = rootObject.GetComponentInChildren<BackButtonListener>();
  // A listener already below the root is reused, so that one press of the key is not reported by
  // two listeners.
  if (!listener) {
    auto& holder = rootObject.CreateChild("BackButtonListener");
    listener = &holder.AddComponent<BackButtonListener>();
  }
  _backButtonListener = listener;
  _backButtonSubscription = listener->OnBackButton.Subscribe([this](Engine::Unit) { OnAndroidBackButtonPressed(); });

  _contract->DoFadeIn.Subscribe([this](const FadeRequest& request) { DoFadeIn(request); }).AddTo(_lifetimeDisposables);
  _contract->DoFadeOut.Subscribe([this](const FadeRequest& request) { DoFadeOut(request); })
      .AddTo(_lifetimeDisposables);

  // Set before the contract is registered, so whoever finds the contract through Modules::All()
  // already sees the manager in it.
  _contract->GuiManager = static_cast<IGuiManager*>(this);
  _registration = Kestrine::Common::Modules::Modules::All().Register(_contract);
}

void GuiManager::WhenDisabled() { _lifetimeDisposables.Clear(); }

void GuiManager::Dispose() {
  _lifetimeDisposables.Clear();
  _backButtonSubscription.Dispose();
}

void GuiManager::WhenDestroyed() {
  // The listener and the contract may outlive this manager: neither may reach it afterwards.
  Dispose();
  // Another manager may have put itself into the contract since; only this manager's own pointer
  // is cleared.
  if (_contract && _contract->GuiManager.Value() == this) _contract->GuiManager = nullptr;
  _registration.Dispose();
}

// --- Back key ---

Engine::Observable<Engine::Unit> GuiManager::OnBackButton() {
  // The listener is looked up when somebody subscribes, not when the observable is made. Without a
  // listener the subscriber gets an empty Disposable and hears nothing.
  return Engine::Observable<Engine::Unit>([this](Engine::Observer<Engine::Unit> observer) {
    auto* listener = _backButtonListener.TryGet();
    return listener ? listener->OnBackButton.Subscribe(std::move(observer)) : Engine::Disposable();
  });
}

void GuiManager::OnAndroidBackButtonPressed() {
  // Asked from the top down; the first controller that returns true uses up the press. The walk
  // goes over a copy, because a handler may close controllers and so change the stack.
  auto stack = Snapshot();
  for (auto entry = stack.rbegin(); entry != stack.rend(); ++entry)
    if (entry->Controller->OnAndroidBackButton()) return;
  OnAndroidBackButtonPressedAndNobodyCares();
}

void GuiManager::DisableBackButtonProcessing(bool value, int priority) {
  // A request below the last accepted priority is ignored, an equal one passes. Once (true, 5) is
  // accepted, (false, 3) does nothing and (false, 5) enables the key again; the bar then still
  // stands at 5.
  if (priority < _priorityOfDisableBackButtonProcessing) return;
  if (auto* listener = _backButtonListener.TryGet()) listener->DisableProcessing = value;
  _priorityOfDisableBackButtonProcessing = priority;
}

// Goes past the priority check and leaves the stored priority as it was.
void GuiManager::DisableBackButtonProcessing(bool disable) {
  if (auto* listener = _backButtonListener.TryGet()) listener->DisableProcessing = disable;
}

// --- Queries ---

std::string GuiManager::LastOpenedGui() const { return _openedGui.empty() ? std::string() : _openedGui.front(); }

// Accepts derived classes too, whereas FirstExactly wants the very class. With several matches the
// lowest in the stack is returned.
GuiControllerBase* GuiManager::TryGet(const GuiType& type) {
  for (auto& entry : _guiStack)
    if (type.IsBaseOf(*entry.Controller)) return entry.Controller;
  return nullptr;
}

GuiControllerBase* GuiManager::FirstExactly(const GuiType& type) const {
  for (auto& entry : _guiStack)
    if (type.IsExactly(*entry.Controller)) return entry.Controller;
  return nullptr;
}

std::vector<GuiControllerBase*> GuiManager::AllExactly(const GuiType& type) const {
  std::vector<GuiControllerBase*> found;
  for (auto& entry : _guiStack)
    if (type.IsExactly(*entry.Controller)) found.push_back(entry.Controller);
  return found;
}

// Without `wait` the callback runs now or not at all. With it the stack is polled once a frame,
// with no time limit, until a controller of exactly this class is there; the callback then runs
// once.
void GuiManager::WhenPresent(const GuiType& type, bool wait, ControllerAction callback) {
  if (!wait) {
    if (auto* controller = FirstExactly(type)) callback(*controller);
    return;
  }
  // Everything comes in as a parameter, not a capture: parameters are copied into the coroutine's
  // frame, while captures would die with this lambda when WhenPresent returns. The Ref ends the
  // loop once the manager is gone.
  auto poll = [](Engine::Ref<GuiManager> manager, GuiType wanted, ControllerAction then) -> Engine::Task<> {
    while (manager) {
      if (auto* controller = manager->FirstExactly(wanted)) {
        then(*controller);
        co_return;
      }
      co_await Engine::NextFrame();
    }
  };
  Utils::RoutineHostExtension::Run(poll(Engine::Ref<GuiManager>(this), type, std::move(callback)));
}

GuiControllerBase* GuiManager::GetStackLast() const {
  return _guiStack.empty() ? nullptr : _guiStack.back().Controller;
}

GuiControllerBase* GuiManager::GetStackLast(DisplayMode mode) const {
  for (auto entry = _guiStack.rbegin(); entry != _guiStack.rend(); ++entry)
    if (entry->Mode == mode) return entry->Controller;
  return nullptr;
}

std::vector<GuiControllerBase*> GuiManager::GetStack(DisplayMode mode) const {
  std::vector<GuiControllerBase*> found;
  for (auto& entry : _guiStack)
    if (entry.Mode == mode) found.push_back(entry.Controller);
  return found;
}

std::vector<GuiControllerBase*> GuiManager::GetStack() const {
  std::vector<GuiControllerBase*> all;
  for (auto& entry : _guiStack) all.push_back(entry.Controller);
  return all;
}

// Goes by whether a controller sits in its own canvas, whatever its mode; ModalWindowOpened goes
// by the mode alone.
bool GuiManager::HasOpenWindows() const {
  return std::any_of(_guiStack.begin(), _guiStack.end(), [](const DisplayVO& entry) {
    auto* controller = AsGuiController(entry.Controller);
    return controller && controller->InOwnCanvas();
  });
}

bool GuiManager::ModalWindowOpened() const {
  return std::any_of(_guiStack.begin(), _guiStack.end(),
                     [](const DisplayVO& entry) { return IsDialogMode(entry.Mode); });
}

// Starts from 0, so an empty stack gives 0 and negative orders are not reported.
int GuiManager::GetCurrentMaxSortingOrder() const {
  int highest = 0;
  for (auto& entry : _guiStack)
    if (auto* controller = AsGuiController(entry.Controller)) highest = std::max(highest, controller->SortingOrder());
  return highest;
}

// --- Messages ---

namespace {
// The first message creates the panel and later ones reuse it. If it cannot be created or does not
// implement IMessagePanel, the result is nullptr and the callers drop the message.
IMessagePanel* MessagePanel(GuiManager& manager) {
  auto* panel = manager.TryGetOrCreate(GuiType::Of<Controllers::ScreenMessage>(), DisplayMode::Persistent, nullptr);
  return dynamic_cast<IMessagePanel*>(panel);
}
}  // namespace

void GuiManager::ShowAlert(const std::string& message) {
  if (auto* panel = MessagePanel(*this)) panel->ShowAlert(message);
}

void GuiManager::ShowWarning(const std::string& message, float delay) {
  if (auto* panel = MessagePanel(*this)) panel->ShowWarning(message, delay);
}

void GuiManager::ShowMessage(const std::string& message) {
  if (auto* panel = MessagePanel(*this)) panel->ShowMessage(message);
}

void GuiManager::ShowConnection(bool connecting, const std::string& message) {
  if (auto* panel = MessagePanel(*this)) panel->ShowConnection(connecting, message);
}

// --- Showing ---

GuiControllerBase* GuiManager::TryGetOrCreate(const GuiType& type, DisplayMode mode, const ControllerAction& setUp) {
  // A controller that is already open is returned as it is: `mode` and `setUp` count only for a
  // new one.
  if (auto* existing = FirstExactly(type)) return existing;
  return Show(type, mode, setUp);
}

GuiControllerBase* GuiManager::Show(const GuiType& type, DisplayMode mode, const ControllerAction& setUp) {
  ZelmoraLog::LogFormat("Show GUI: {0} with mode {1}", type.ShortName(), DisplayModeName(mode));
  auto* controller = ShowOnStack(type, mode);
  if (!controller) return nullptr;
  // By now the controller is on the stack and its opening has begun. _guiStackChanged comes after
  // `setUp`, so its subscribers see the controller set up; _topChanged, raised in InitController,
  // comes before it.
  if (setUp) setUp(*controller);
  controller->ThisTransform().SetLocalRotation(Identity);
  if (mode == DisplayMode::DialogCloseOthers)
    if (auto* gui = AsGuiController(controller)) {
      // The backdrop takes its order from the dialog's canvas, one below it, so it has to be
      // updated after the dialog's order is reset.
      gui->ResetSortingOrder();
      UpdateModal();
    }
  // Newest first. The eleventh name pushes out the oldest, and a GUI shown twice is listed twice.
  _openedGui.insert(_openedGui.begin(), type.ShortName());
  if (_openedGui.size() > MaxOpenedGui) _openedGui.pop_back();
  _guiStackChanged.OnNext({controller, true});
  return controller;
}

GuiControllerBase* GuiManager::ShowOnStack(const GuiType& type, DisplayMode mode) {
  // A hidden Screen stays on the stack, so AfterClose can bring it back when the last dialog
  // closes. A closed one leaves the stack for good.
  if (mode == DisplayMode::DialogHideScreen) {
    for (auto& entry : Snapshot())
      if (entry.Mode == DisplayMode::Screen) entry.Controller->Hide(true);
  } else if (mode == DisplayMode::Screen) {
    for (auto& entry : Snapshot())
      if (entry.Mode == DisplayMode::Screen) Close(*entry.Controller, true);
  }
  auto* guiObject = _factory ? _factory->CreateGuiObject(type) : nullptr;
  if (!guiObject) return nullptr;
  GuiControllerBase* controller = nullptr;
  // An object can carry several controllers; the first that is of the wanted type or derived from
  // it is taken.
  for (auto* candidate : guiObject->GetComponents<GuiControllerBase>())
    if (type.IsBaseOf(*candidate)) {
      controller = candidate;
      break;
    }
  if (!controller) {
    // The file is named, so that a designer who broke the template finds it.
    auto prefab = _templatePool ? _templatePool->TemplateOf(*guiObject) : nullptr;
    ZelmoraLog::LogErrorFormat("{0}: GuiPool template {1} has no controller {2}", prefab ? prefab->File() : "",
                               guiObject->Name(), type.FullName());
    // The object is already spawned, so it goes back to the pool instead of staying active without
    // a controller.
    if (_templatePool) _templatePool->Despawn(*guiObject);
    return nullptr;
  }
  if (auto* gui = AsGuiController(controller)) gui->BeginShow();
  controller->AnimateOpen();
  InitController(*guiObject, *controller, mode);
  return controller;
}

void GuiManager::SetEnvironment(GuiControllerBase& controller) {
  if (auto* gui = AsGuiController(&controller)) gui->SetEnvironment(this);
}

void GuiManager::ResetRect(Engine::SceneObject& object) {
  // The parent comes first, because the position, scale and offsets below are relative to it. Zero
  // offsets put the rectangle's edges on its anchors, so with anchors from 0 to 1 it fills the
  // root.
  object.SetParent(&_root->Owner());
  object.GetTransform().SetLocalPosition(Engine::Vector3(0));
  object.GetTransform().SetLocalScale(Engine::Vector3(1));
  if (auto* rect = object.GetComponent<Engine::RectTransform>()) {
    rect->SetOffsetMax(Engine::Vector2(0, 0));
    rect->SetOffsetMin(Engine::Vector2(0, 0));
  }
}

void GuiManager::InitController(Engine::SceneObject& guiObject, GuiControllerBase& controller, DisplayMode mode) {
  SetEnvironment(controller);
  ResetRect(guiObject);
  controller.Setup(mode);
  DisplayVO entry{&controller, mode};

  const DisplayVO* firstPersistent = nullptr;
  for (auto& existing : _guiStack)
    if (existing.Mode == DisplayMode::Persistent) {
      firstPersistent = &existing;
      break;
    }
  // Runs before the new entry is added, so the dialog does not hide itself. Mode Dialog is left
  // out, which is why the dialogs under it stay visible.
  if (mode == DisplayMode::DialogAddFront || mode == DisplayMode::DialogCloseOthers ||
      mode == DisplayMode::DialogHideScreen) {
    for (auto& existing : Snapshot())
      if (IsDialogMode(existing.Mode)) existing.Controller->Hide(true);
  }
  if (mode == DisplayMode::Screen && firstPersistent) {
    // Under every persistent panel, in the stack and in drawing order.
    auto at = std::find_if(_guiStack.begin(), _guiStack.end(),
                           [&](const DisplayVO& existing) { return &existing == firstPersistent; });
    // With panels P1 and P2 open, the stack becomes Screen, P1, P2, and the Screen takes the
    // sibling index that P1 had. The last entry is unchanged, so this branch returns without
    // raising _topChanged.
    int siblingIndex = firstPersistent->Controller->Owner().SiblingIndex();
    _guiStack.insert(at, entry);
    guiObject.SetSiblingIndex(siblingIndex);
    return;
  }
  _guiStack.push_back(entry);
  _topChanged.OnNext(GetStackLast());
  if (!IsDialogMode(mode)) return;
  CreateModal();
  UpdateModal();
  // The old dialogs go only now, with the new one on top of the stack. AfterClose then always
  // finds a visible dialog there, so it neither reopens an old one nor removes the backdrop or
  // brings back a hidden Screen.
  if (mode == DisplayMode::DialogCloseOthers)
    for (auto& existing : Snapshot())
      if (IsDialogMode(existing.Mode) && existing.Controller != &controller) Close(*existing.Controller, true);
}

// --- The backdrop ---

void GuiManager::CreateModal() {
  // All dialogs share one backdrop; it stays until DespawnModal.
  if (_modal) return;
  auto* modal = _factory ? _factory->CreateModalObject() : nullptr;
  if (!modal) return;
  _modal = modal;
  ResetRect(*modal);
}

void GuiManager::UpdateModal() {
  auto* modal = _modal.TryGet();
  if (!modal) return;
  // Moved to the end first, so that it does not count among the dialogs' indices. With a panel at
  // 0, dialogs at 1 and 2 and the backdrop at 3, the best index is 2; the backdrop takes 2 and
  // pushes the top dialog to 3, directly above it.
  modal->SetAsLastSibling();
  int best = 0;
  GuiControllerBase* dialog = nullptr;
  for (auto& entry : _guiStack) {
    if (!IsDialogMode(entry.Mode)) continue;
    int index = entry.Controller->Owner().SiblingIndex();
    if (index > best) {
      best = index;
      dialog = entry.Controller;
    }
  }
  modal->SetSiblingIndex(std::max(best, 0));
  InitModal(dialog);

  // Sibling order does not decide against a dialog that has its own sorting order, so the backdrop
  // gets a canvas too. It follows the topmost controller with its own canvas: at order 20 the
  // backdrop gets 19.
  GuiController* ownCanvas = nullptr;
  for (auto entry = _guiStack.rbegin(); entry != _guiStack.rend() && !ownCanvas; ++entry)
    if (auto* gui = AsGuiController(entry->Controller); gui && gui->InOwnCanvas()) ownCanvas = gui;
  auto* dialogCanvas = ownCanvas ? ownCanvas->GetComponent<Engine::Canvas>() : nullptr;
  if (!dialogCanvas) return;
  auto* canvas = modal->GetComponent<Engine::Canvas>();
  if (!canvas) {
    canvas = &modal->AddComponent<Engine::Canvas>();
    if (!modal->GetComponent<Engine::GraphicRaycaster>()) modal->AddComponent<Engine::GraphicRaycaster>();
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(dialogCanvas->SortingOrder() - 1);
}

void GuiManager::InitModal(GuiControllerBase* dialog) {
  auto* modal = _modal.TryGet();
  if (!modal) return;
  modal->GetTransform().SetLocalRotation(Identity);
  if (auto* backdrop = modal->GetComponent<Modal>()) backdrop->Init(this, dialog);
}

void GuiManager::DespawnModal() {
  auto* modal = _modal.TryGet();
  // Cleared before anything else, so that the next dialog makes CreateModal take a fresh backdrop.
  _modal = {};
  if (!modal) return;
  if (_templatePool) {
    modal->SetParent(&_templatePool->Owner());
    _templatePool->Despawn(*modal);
  } else {
    modal->SetActive(false);
  }
}

// --- Closing ---

std::list<DisplayVO>::iterator GuiManager::Find(const GuiControllerBase& controller) {
  return std::find_if(_guiStack.begin(), _guiStack.end(),
                      [&](const DisplayVO& entry) { return entry.Controller == &controller; });
}

void GuiManager::Close(GuiControllerBase& controller, bool animate) {
  auto type = GuiType::OfInstance(controller);
  ZelmoraLog::LogFormat("Close GUI: {0}", type.ShortName());
  auto entry = Find(controller);
  if (entry == _guiStack.end()) {
    ZelmoraLog::LogWarningFormat("Cannot close screen {0}. It's not in the GUI stack", type.FullName());
    return;
  }
  // Copied now, because the erase destroys the entry and AfterClose still needs the mode. The
  // controller leaves the stack before its animation starts, so queries no longer find it and a
  // second Close only logs a warning.
  DisplayMode mode = entry->Mode;
  _guiStack.erase(entry);
  auto afterClose = [this, &controller, mode] { AfterClose(controller, mode); };
  if (animate) {
    AnimateAndDespawn(controller, afterClose);
  } else {
    Despawn(controller);
    afterClose();
  }
}

// Removes a controller without animation. Unlike Close, it stays quiet when the controller is not
// on the stack.
void GuiManager::Forget(GuiControllerBase& controller) {
  if (Find(controller) != _guiStack.end()) Close(controller, false);
}

void GuiManager::AnimateAndDespawn(GuiControllerBase& controller, std::function<void()> callback) {
  // Off the stack, its buttons are done: a tap during the closing animation neither closes it a second time nor
  // opens another screen from it. The despawn clears the bag again.
  if (auto* gui = AsGuiController(&controller)) gui->ButtonBindings().Clear();
  // One-shot: a later call of OnClose (CloseImmediate) must not despawn the controller a second time.
  // The controller keeps this until its animation ends, and the manager may be gone by then.
  controller.OnClose = [manager = Engine::Ref<GuiManager>(this), &controller, callback = std::move(callback)] {
    auto self = manager;
    auto& closed = controller;
    auto then = callback;
    closed.OnClose = [] {};  // destroys this closure: only locals from here on
    if (!self) return;
    self->Despawn(closed);
    if (then) then();
  };
  // OnClose has to be in place before this call, so that an animation that ends at once still
  // leads to the despawn.
  controller.AnimateClose();
}

void GuiManager::Despawn(GuiControllerBase& controller) {
  controller.Dispose();
  auto& object = controller.Owner();
  // A controller destroyed on its own leaves an object that the pool must not give out again.
  if (controller.IsDestroyed() || controller.DontDestroyWhenClose() || !_templatePool) {
    // Switched off but left under its parent; a controller with DontDestroyWhenClose also ends
    // here and is not returned to the pool.
    object.SetActive(false);
    return;
  }
  object.SetParent(&_templatePool->Owner());
  _templatePool->Despawn(object);
}

// Runs after the despawn, with the entry long off the stack, hence the mode as a parameter. Take a
// hidden Screen, a hidden dialog A and B on top: closing B reopens A and moves the backdrop under
// it; closing A leaves no dialog, so the backdrop goes and the Screen returns.
void GuiManager::AfterClose(GuiControllerBase& controller, DisplayMode mode) {
  bool dialog = IsDialogMode(mode);
  auto topDialog = [this]() -> GuiControllerBase* {
    for (auto entry = _guiStack.rbegin(); entry != _guiStack.rend(); ++entry)
      if (IsDialogMode(entry->Mode)) return entry->Controller;
    return nullptr;
  };
  if (dialog)
    if (auto* last = topDialog(); last && last->IsHidden()) {
      last->Hide(false);
      last->AnimateOpen();
    }
  _topChanged.OnNext(GetStackLast());
  if (dialog) {
    if (!topDialog()) {
      DespawnModal();
      if (auto* screen = GetStackLast(DisplayMode::Screen); screen && screen->IsHidden()) {
        screen->Hide(false);
        screen->AnimateOpen();
      }
    } else {
      UpdateModal();
    }
  }
  _guiStackChanged.OnNext({&controller, false});
}

void GuiManager::CloseAll() {
  DespawnModal();
  // The null callback means that AfterClose does not run: no hidden controller is reopened on the
  // way, and this method raises neither stack event.
  for (auto& entry : Snapshot()) AnimateAndDespawn(*entry.Controller, nullptr);
  _guiStack.clear();
}

void GuiManager::CloseAll(const std::function<bool(GuiControllerBase&)>& predicate) {
  DespawnModal();
  std::list<DisplayVO> kept;
  std::vector<GuiControllerBase*> closing;
  // Sorted into two lists first, so the predicate has seen every entry before the first closing
  // starts. The kept ones stay in their order.
  for (auto& entry : _guiStack) {
    if (predicate(*entry.Controller))
      closing.push_back(entry.Controller);
    else
      kept.push_back(entry);
  }
  for (auto* controller : closing) AnimateAndDespawn(*controller, nullptr);
  _guiStack = std::move(kept);
}

void GuiManager::CloseAllExcept(const std::vector<GuiType>& except) {
  // Compares the controller's own class, so listing a base class does not spare the classes
  // derived from it. Listing Modal keeps the backdrop.
  auto listed = [&](const GuiType& type) { return std::find(except.begin(), except.end(), type) != except.end(); };
  if (!listed(GuiType::Of<Modal>())) DespawnModal();
  for (auto& entry : Snapshot()) {
    if (listed(GuiType::OfInstance(*entry.Controller))) continue;
    AnimateAndDespawn(*entry.Controller, nullptr);
    // Looked up again by controller, because the stack may have changed since the snapshot was
    // taken.
    if (auto at = Find(*entry.Controller); at != _guiStack.end()) _guiStack.erase(at);
    _guiStackChanged.OnNext({entry.Controller, false});
  }
  // Raised once for the whole batch, while _guiStackChanged comes for each closed controller.
  _topChanged.OnNext(GetStackLast());
}

void GuiManager::ImmediatelyCloseAllExcept(const std::vector<GuiType>& except) {
  // Has to come before CloseAllExcept, which starts the closing animations itself.
  for (auto& entry : _guiStack)
    if (auto* gui = AsGuiController(entry.Controller)) gui->DisableAnimation();
  CloseAllExcept(except);
}

void GuiManager::Close(const GuiType& type) {
  for (auto& entry : Snapshot())
    if (type.IsExactly(*entry.Controller)) Close(*entry.Controller, true);
}

void GuiManager::CloseAllDialogs() {
  // Goes up from the bottom of the stack. With A hidden under B, A leaves first, so no close finds
  // a hidden dialog on top and reopens it.
  for (auto& entry : Snapshot())
    if (IsDialogMode(entry.Mode)) Close(*entry.Controller, true);
}

// --- The overlay ---

void GuiManager::DoFadeIn(const FadeRequest& request) {
  auto* overlay = _staticCanvas ? _staticCanvas->FadeCanvasGroup() : nullptr;
  if (!overlay) {
    Engine::Logger::Error("No fade canvas group attached");
    return;
  }
  // Windows opened since the last fade may lie above the overlay; as the last sibling it covers
  // them again.
  overlay->Owner().SetAsLastSibling();
  // Touches are blocked from the start of the fade, not only once the overlay is opaque.
  if (_contract->IsFadeEffectBlocking.Value()) overlay->SetBlocksRaycasts(true);
  // Stopped without completing, so that two tweens do not pull at the same alpha; the new one goes
  // on from the alpha reached.
  if (_fadeTweener) _fadeTweener->Kill(false);
  auto done = request.Done;
  _fadeTweener = Engine::Tweens::AlphaTo(*overlay, 1, request.Duration).SetUnscaled().OnComplete([done] {
    if (done) done();
  });
}

void GuiManager::DoFadeOut(const FadeRequest& request) {
  auto* overlay = _staticCanvas ? _staticCanvas->FadeCanvasGroup() : nullptr;
  if (!overlay) {
    Engine::Logger::Error("No fade canvas group attached");
    return;
  }
  if (_fadeTweener) _fadeTweener->Kill(false);
  auto done = request.Done;
  Engine::Ref<Engine::CanvasGroup> group(overlay);
  _fadeTweener = Engine::Tweens::AlphaTo(*overlay, 0, request.Duration).SetUnscaled().OnComplete([group, done] {
    // Until the fade-out completes, an overlay that blocks touches keeps blocking them. If a new
    // fade interrupts it, this line does not run. The Ref covers an overlay destroyed in the
    // meantime.
    if (auto* faded = group.TryGet()) faded->SetBlocksRaycasts(false);
    if (done) done();
  });
}

}  // namespace Zelmora::Gui
