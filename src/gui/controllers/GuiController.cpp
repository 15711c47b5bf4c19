/*
 * Runs a controller's show and close: set-up, sorting order, animation, and the callbacks that
 * mark their ends. Activation or BeginShow starts Init, Setup places the canvas above those
 * already open, and AnimateOpen leads to OpenEnded. Close goes to the manager, AnimateClose raises
 * _closing and leads to OnClose, and Dispose resets the state for the next show. The animator and
 * cross-fade animations share one routine handle and its running flag, so they stop the former
 * routine before they start their own.
 */
#include "gui/controllers/GuiController.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "foundation/core/TypeName.h"
#include "foundation/logging/ZelmoraLog.h"
#include "gui/animation/GentleAnimation.h"
#include "gui/canvases/StaticCanvas.h"
#include "gui/controllers/GuiPopupTweener.h"
#include "gui/manager/GuiManager.h"

namespace Zelmora::Gui {

using Utils::ZelmoraLog;

void GuiController::Describe(Engine::TypeBuilder<GuiController>& type) {
  type.Field("_animationType", &GuiController::_animationType)
      .Field("_gentleAnimation", &GuiController::_gentleAnimation)
      .Field("_popupTweener", &GuiController::_popupTweener)
      .Field("_crossFadeSpeed", &GuiController::_crossFadeSpeed)
      .Field("_openSpeed", &GuiController::_openSpeed)
      .Field("_closeSpeed", &GuiController::_closeSpeed)
      .Field("forceNoAutoSorting", &GuiController::forceNoAutoSorting)
      .Field("IsModal", &GuiController::_isModal);
}

void GuiController::SetGentleAnimation(Utils::GentleAnimation* animation) {
  _gentleAnimation = Engine::Ref<Utils::GentleAnimation>(animation);
}

void GuiController::SetPopupTweener(GuiPopupTweener* tweener) { _popupTweener = Engine::Ref<GuiPopupTweener>(tweener); }

void GuiController::WhenEnabled() {
  // Cleared before the early return, so BeginShow sees that no Init ran for this activation and
  // runs it itself.
  _initRunForActivation = false;
  // The pool makes every instance at start-up and deactivates it at once: that first activation is no show.
  if (firstEnable) {
    firstEnable = false;
    return;
  }
  RunInit();
}

void GuiController::WhenDisabled() {
  _lifetimeDisposables.Clear();
  _buttonBindings.Clear();
  _initRunForActivation = false;
}

// Destroyed in place rather than closed: freed at the frame's end, so the stack must let go of it now.
void GuiController::WhenDestroyed() { LeaveStack(); }

void GuiController::LeaveStack() {
  auto* manager = _guiManager.TryGet();
  // Without a live manager there is no stack to leave, as when both are torn down together.
  if (!manager || manager->IsDestroyed() || manager->Owner().IsDestroyed()) return;
  // A close in progress has left the stack already; its end, which gives back what it covered, runs now.
  if (_closing) {
    if (OnClose) OnClose();
    return;
  }
  manager->Forget(*this);
}

void GuiController::SetEnvironment(GuiManager* guiManager) { _guiManager = guiManager; }

void GuiController::WhenStarted() {
  // An assigned player wins; otherwise the object itself is searched, then its direct children in
  // order, and the first hit is kept.
  if (_closing || _gentleAnimation) return;
  auto* own = GetComponent<Utils::GentleAnimation>();
  for (int i = 0; !own && i < Owner().ChildCount(); ++i) own = Owner().Child(i).GetComponent<Utils::GentleAnimation>();
  _gentleAnimation = Engine::Ref<Utils::GentleAnimation>(own);
}

void GuiController::RunInit() {
  // Set before Init starts, so BeginShow does not run it again in the same show.
  _initRunForActivation = true;
  _initTask = InitGuarded();
}

Engine::Task<> GuiController::InitGuarded() {
  try {
    co_await Init();
  } catch (const std::exception& error) {
    ZelmoraLog::LogException(error);
  }
}

void GuiController::BeginShow() {
  if (!_initRunForActivation) RunInit();
  _animationDisabled = false;
  if (IsHidden()) Hide(false);
  SetAlpha(1);
}

void GuiController::StopCurrentAnimationRoutine() {
  if (!_animationRoutineRunning) return;
  _animationRoutineRunning = false;
  StopRoutine(currentAnimationRoutine);
  currentAnimationRoutine = {};
}

bool GuiController::AnimationRunning() const {
  return _animationRoutineRunning && !currentAnimationRoutine.IsCompleted();
}

void GuiController::CloseImmediate() {
  // Subscriptions go first, so nothing held in the two bags reacts while the manager closes the
  // controller; OnClose follows the manager's step.
  _lifetimeDisposables.Clear();
  _buttonBindings.Clear();
  if (_guiManager) _guiManager->Close(*this, false);
  if (OnClose) OnClose();
}

void GuiController::Dispose() {
  _lifetimeDisposables.Clear();
  _buttonBindings.Clear();
  _isDialogOpened = false;
  _closing = false;
}

void GuiController::Setup(DisplayMode mode) {
  // The base step comes first because it may create the canvas that the rest needs; without one,
  // no order is set.
  GuiControllerBase::Setup(mode);
  auto* canvas = OwnCanvas();
  if (!canvas) return;
  _sortingOrder = canvas->SortingOrder();
  if (!forceNoAutoSorting) {
    // This order is relative to the static canvas: with a current maximum of 4 it becomes 6, and
    // over a static canvas of order 10 the canvas gets 16.
    _sortingOrder = (_guiManager ? _guiManager->GetCurrentMaxSortingOrder() : 0) + 2;
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(Canvases::StaticCanvas::Order() + _sortingOrder);
  }
  if (!GetComponent<Engine::GraphicRaycaster>()) Owner().AddComponent<Engine::GraphicRaycaster>();
}

void GuiController::ResetSortingOrder() {
  if (auto* canvas = OwnCanvas()) canvas->SetSortingOrder(Canvases::StaticCanvas::Order() + 2);
}

void GuiController::Close() {
  if (_guiManager) _guiManager->Close(*this, true);
}

bool GuiController::OnAndroidBackButton() {
  if (!IsDialogMode(CurrentDisplayMode())) return false;
  Close();
  return true;
}

void GuiController::OpenEnded() {
  // The flag is set before the callback, so code run by OnOpen already reads IsDialogOpened as
  // true.
  _isDialogOpened = true;
  if (OnOpen) OnOpen();
}

void GuiController::AnimateOpen() {
  auto fullName = [this] { return Foundation::FullTypeName(typeid(*this)); };
  if (_animationDisabled || _animationType == AnimationType::None) return OpenEnded();
  switch (_animationType) {
    case AnimationType::Animator:
      Animate("open", _openSpeed, [this] { OpenEnded(); });
      return;
    case AnimationType::GentleAnimation:
      StopCurrentAnimationRoutine();
      if (auto* gentle = _gentleAnimation.TryGet()) {
        gentle->Stop();
        // The clip player is a component of its own and may outlive this controller.
        gentle->PlayClipByIndex(0, [self = Engine::Ref<GuiController>(this)](const std::string&) {
          if (self) self->OpenEnded();
        });
        return;
      }
      // A missing player only costs the animation: the open is still reported, so whoever waits
      // for OnOpen goes on.
      ZelmoraLog::LogWarningFormat("No GentleAnimation for {0}", fullName());
      return OpenEnded();
    case AnimationType::CrossFade:
      StopCurrentAnimationRoutine();
      if (!CanvasGroup()) {
        ZelmoraLog::LogErrorFormat("No CanvasGroup for {0}", fullName());
        return OpenEnded();
      }
      SetAlpha(0);
      _animationRoutineRunning = true;
      currentAnimationRoutine = CrossFadeAlpha(1, _crossFadeSpeed, 0, [this] {
        _animationRoutineRunning = false;
        OpenEnded();
      });
      return;
    case AnimationType::PopupTweener:
      // The controller counts as opened while its elements still pop in.
      if (auto* tweener = _popupTweener.TryGet())
        tweener->StartOpenTween();
      else
        ZelmoraLog::LogWarningFormat("No PopupFX for {0}", fullName());
      return OpenEnded();
    default:
      return;
  }
}

void GuiController::AnimateClose() {
  // Set before any path can call back, since callClose may run within this very call; LeaveStack
  // reads it to tell a close in progress from an open controller.
  _closing = true;
  // The clip player is a component of its own and may outlive this controller.
  auto callClose = [self = Engine::Ref<GuiController>(this)] {
    // OnClose is looked up when the animation ends, so a callback assigned in the meantime is the
    // one that runs.
    if (self && self->OnClose) self->OnClose();
  };
  if (_animationDisabled || _animationType == AnimationType::None) return callClose();
  switch (_animationType) {
    case AnimationType::Animator:
      // A close that comes while an earlier trigger is still being timed ends at once instead of
      // playing another clip.
      if (AnimationRunning()) {
        StopCurrentAnimationRoutine();
        return callClose();
      }
      Animate("close", _closeSpeed, callClose);
      return;
    case AnimationType::GentleAnimation:
      StopCurrentAnimationRoutine();
      if (auto* gentle = _gentleAnimation.TryGet()) {
        gentle->Stop();
        gentle->PlayClipByIndex(1, [callClose](const std::string&) { callClose(); });
        return;
      }
      ZelmoraLog::LogWarningFormat("No GentleAnimation for {0}", Foundation::FullTypeName(typeid(*this)));
      return callClose();
    case AnimationType::CrossFade:
    // The popup type has no closing tween here and fades out like the cross-fade.
    case AnimationType::PopupTweener:
      StopCurrentAnimationRoutine();
      // Without a group the alpha never moves, so the fade would never end and the close never finish.
      if (!CanvasGroup()) {
        ZelmoraLog::LogErrorFormat("No CanvasGroup for {0}", Foundation::FullTypeName(typeid(*this)));
        return callClose();
      }
      // Starts from full alpha even if the opening fade was partway: at 0.4 the panel jumps to 1,
      // then fades.
      SetAlpha(1);
      _animationRoutineRunning = true;
      currentAnimationRoutine = CrossFadeAlpha(0, _crossFadeSpeed, 0, [this, callClose] {
        _animationRoutineRunning = false;
        callClose();
      });
      return;
    default:
      return;
  }
}

// Each active animator counts with its first clip of that name: lengths 0.3 and 0.5 at speed 2
// give 0.25 seconds. The speed is set even where no clip matches, and speed 0 gives 0.
float GuiController::GetAnimationTime(const std::string& animationName, float speed, bool activateAnimation) {
  float longest = 0;
  for (auto* animator : Owner().GetComponentsInChildren<Engine::Animator>()) {
    if (!animator->IsActiveAndEnabled()) continue;
    animator->SetSpeed(speed);
    for (auto& clip : animator->Clips()) {
      if (!clip || clip->name != animationName) continue;
      longest = std::max(longest, clip->length);
      if (activateAnimation) animator->SetTrigger(animationName);
      break;
    }
  }
  return speed != 0 ? longest / speed : 0;
}

void GuiController::Animate(const std::string& animationName, float speed, std::function<void()> done) {
  StopCurrentAnimationRoutine();
  _animationRoutineRunning = true;
  currentAnimationRoutine = StartRoutine(AnimateRoutine(animationName, speed, std::move(done)));
}

// The name and callback are taken by value because the coroutine outlives the call that passed
// them.
Engine::Task<> GuiController::AnimateRoutine(std::string animationName, float speed, std::function<void()> done) {
  float seconds = GetAnimationTime(animationName, speed, true);
  co_await Engine::Delay(seconds);
  // Cleared before done, which may start another animation whose flag and handle a later reset
  // would wipe out.
  _animationRoutineRunning = false;
  currentAnimationRoutine = {};
  if (done) done();
}

}  // namespace Zelmora::Gui
