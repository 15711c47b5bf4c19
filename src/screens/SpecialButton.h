#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/configs/SoundTypes.h"
#include "game/configs/VibrationsTypes.h"
#include "gui/pool/IPoolable.h"

namespace Zelmora::Tarnwick::Gui {

/// The game's button: squashes on press and bounces back on release around a pivot, may take a long press that
/// swallows the click, runs hooks before each click, clicks with sound and vibration, and stays disabled while any
/// owner holds a lock on it.
class SpecialButton : public Engine::Button, public ::Zelmora::Gui::GuiPool::IPoolable {
 public:
  /// A hook run before a click. Copies of one action are that action, to be removed again by any of them; two
  /// actions made apart are two, even when they were made from the same code. A plain function is one action
  /// however often it is named.
  class Action {
   public:
    Action() = default;
    template <class F>
    requires std::invocable<F&> &&(!std::same_as<std::remove_cvref_t<F>, Action>)Action(F function)
        : _call(std::make_shared<const std::function<void()>>(std::move(function))) {}
    Action(void (*function)()) : _call(std::make_shared<const std::function<void()>>(function)), _plain(function) {}

    void operator()() const {
      if (_call && *_call) (*_call)();
    }
    friend bool operator==(const Action& a, const Action& b) {
      return a._plain || b._plain ? a._plain == b._plain : a._call == b._call;
    }

   private:
    std::shared_ptr<const std::function<void()>> _call;
    void (*_plain)() = nullptr;
  };

  std::string TutorialName;
  bool LockOnBatch = true;
  bool DesaturateTextOnLock = false;
  bool HandlesLongPress = false;
  float LongPressTimeout = 1.0f;
  Configs::SoundTypes ClickSound = Configs::SoundTypes::UIButtonClick;
  Configs::VibrationsTypes VibroType = Configs::VibrationsTypes::UIButtonClick;
  Engine::Ref<Engine::RectTransform> ScaleTarget;
  Engine::ReactiveCommand<> onLongPress;
  bool held = false;
  std::vector<Action> BeforeClick;
  bool EnableAnimation = true;
  Engine::Vector2 AnimationPivot{0.5f, 0.5f};

  static void Describe(Engine::TypeBuilder<SpecialButton>& type);

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenDisabled() override;
  void WhenDestroyed() override;
  void OnPointerDown(Engine::PointerEventData& data) override;
  void OnPointerUp(Engine::PointerEventData& data) override;
  void OnPointerExit(Engine::PointerEventData& data) override;
  void OnPointerClick(Engine::PointerEventData& data) override;
  void OnSpawn() override {}
  void OnUnspawn() override {}

  /// The button is enabled exactly while no owner holds a lock.
  void Lock(bool locked, const void* lockOwner);
  void SetButtonName(const std::string& tutName) { TutorialName = tutName; }
  void AddBeforeClickListner(Action action);
  /// Removes the action, the one added last when it was added more than once; nothing when it is not there.
  void RemoveBeforeClickListner(const Action& action);
  bool PointerPressed() const { return _pointerPressed; }

 private:
  void StartScaleAnimation(Engine::Vector3 from, Engine::Vector3 to, float time, std::function<void()> onFinish);
  void StopScaleAnimation();
  Engine::Task<> ScaleAnimation(Engine::Vector3 scaleFrom, Engine::Vector3 scaleTo, float time,
                                std::function<void()> onFinish);
  Engine::Vector2 GetCorrectPositionByScale(Engine::Vector3 currentScale, Engine::Vector3 scale) const;
  void ResetPressed();
  void OnLongPress();

  static constexpr const char* LongPressCall = "OnLongPress";

  std::vector<const void*> _locks;
  Engine::Vector3 _settingMinAnimationScale{0.95f, 0.95f, 0.95f};
  Engine::Vector3 _settingNormalAnimationScale{1, 1, 1};
  Engine::Vector3 _settingMaxAnimationScale{1.05f, 1.05f, 1.05f};
  Engine::Vector3 _minAnimationScale{0, 0, 0};
  Engine::Vector3 _normalAnimationScale{0, 0, 0};
  Engine::Vector3 _maxAnimationScale{0, 0, 0};
  bool _pointerPressed = false;
  Engine::Task<> _scaleAnimation;
  bool _scaleAnimationRunning = false;
};

}  // namespace Zelmora::Tarnwick::Gui
