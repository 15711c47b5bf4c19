#pragma once
// The base of the game's controllers. Subclasses override Init, which runs each time the controller is shown
// (before the manager sets it up), and put their subscriptions into ButtonBindings or LifetimeDisposables; both bags
// are emptied when the controller closes.
//
//   class LobbyController final : public GuiController {
//     Engine::Task<> Init() override { _play->OnClick().Subscribe(...).AddTo(ButtonBindings()); co_return; }
//   };
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "gui/controllers/GuiControllerBase.h"

namespace Zelmora::Utils {
class GentleAnimation;
}

namespace Zelmora::Gui {

class GuiManager;
class GuiPopupTweener;

class GuiController : public GuiControllerBase {
 public:
  enum class AnimationType { None = 0, Animator = 1, GentleAnimation = 2, CrossFade = 3, PopupTweener = 4 };
  enum class GentleAnimationType { Open = 0, Close = 1 };

  static void Describe(Engine::TypeBuilder<GuiController>& type);

  void WhenEnabled() override;
  void WhenDisabled() override;
  void WhenStarted() override;
  void WhenDestroyed() override;

  /// The subclass's set-up, run on every show. Nobody awaits it; what it does before its first real wait is done
  /// before the show goes on. An exception is logged and the show goes on.
  virtual Engine::Task<> Init() { co_return; }
  virtual void StopCurrentAnimationRoutine();
  virtual void SetEnvironment(GuiManager* guiManager);
  /// Closes without animation through the manager.
  virtual void CloseImmediate();

  void Dispose() override;
  void Setup(DisplayMode mode) override;
  void AnimateOpen() override;
  void AnimateClose() override;
  /// False in Persistent and Screen mode; a dialog closes itself and takes the key.
  bool OnAndroidBackButton() override;
  void Close() override;

  /// The canvas order back to the static canvas's + 2; SortingOrder keeps its value.
  void ResetSortingOrder();
  /// Until the controller's next show.
  void DisableAnimation() { _animationDisabled = true; }
  bool AnimationDisabled() const { return _animationDisabled; }
  /// The longest clip of that name over the animators on the object and below, divided by speed; sets their speed
  /// and, when asked, the trigger of that name.
  float GetAnimationTime(const std::string& animationName, float speed, bool activateAnimation);

  int SortingOrder() const { return _sortingOrder; }
  bool IsModal() const { return _isModal; }
  void SetIsModal(bool value) { _isModal = value; }
  bool IsDialogOpened() const { return _isDialogOpened; }
  bool IsClosing() const { return _closing; }

  AnimationType GetAnimationType() const { return _animationType; }
  void SetAnimationType(AnimationType type) { _animationType = type; }
  float CrossFadeSpeed() const { return _crossFadeSpeed; }
  void SetCrossFadeSpeed(float speed) { _crossFadeSpeed = speed; }
  void SetOpenSpeed(float speed) { _openSpeed = speed; }
  void SetCloseSpeed(float speed) { _closeSpeed = speed; }
  void SetForceNoAutoSorting(bool value) { forceNoAutoSorting = value; }
  void SetGentleAnimation(Utils::GentleAnimation* animation);
  void SetPopupTweener(GuiPopupTweener* tweener);

 protected:
  Engine::CompositeDisposable& LifetimeDisposables() { return _lifetimeDisposables; }
  Engine::CompositeDisposable& ButtonBindings() { return _buttonBindings; }
  GuiManager* Manager() const { return _guiManager.TryGet(); }
  /// Plays the trigger on every animator below and calls `done` after the longest clip, on game time.
  void Animate(const std::string& animationName, float speed, std::function<void()> done);

 private:
  friend class GuiManager;
  /// The manager's step right after the spawn: runs Init when the activation did not (an instance the pool made
  /// on demand), switches animation on again and makes a controller that closed faded out or hidden visible.
  void BeginShow();
  void RunInit();
  Engine::Task<> InitGuarded();
  void OpenEnded();
  Engine::Task<> AnimateRoutine(std::string animationName, float speed, std::function<void()> done);
  bool AnimationRunning() const;
  /// Destroyed in place, not closed through the manager: off the stack as a close without animation would be.
  void LeaveStack();

  AnimationType _animationType = AnimationType::CrossFade;
  Engine::Ref<Utils::GentleAnimation> _gentleAnimation;
  Engine::Ref<GuiPopupTweener> _popupTweener;
  float _crossFadeSpeed = 4.0f;
  float _openSpeed = 1.0f;
  float _closeSpeed = 1.0f;
  bool forceNoAutoSorting = false;
  Engine::Ref<GuiManager> _guiManager;
  bool _isDialogOpened = false;
  bool _closing = false;
  bool _animationDisabled = false;
  int _sortingOrder = 0;
  bool _isModal = false;
  Engine::CompositeDisposable _lifetimeDisposables;
  Engine::CompositeDisposable _buttonBindings;
  bool firstEnable = true;
  Engine::Task<> currentAnimationRoutine;
  bool _animationRoutineRunning = false;
  bool _initRunForActivation = false;
  Engine::Task<> _initTask;
};

}  // namespace Zelmora::Gui
