#pragma once
// The first finger on the screen, while a round runs: where the touch began, where it is, where it ended, and a swipe
// command when it ends with a move in one direction. Touches over the UI are ignored. Positions are screen pixels
// with z = 0. An optional virtual joystick follows the same finger.
#include <memory>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"
#include "engine/reactive/Disposable.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/managers/Manager.h"
#include "game/input/DisplayOptions.h"
#include "gui/manager/CGUI.h"

namespace Zelmora::Tarnwick::AppManagers {

class MGame;

class MInput final : public Kestrine::Common::ManagersCore::Manager<MInput> {
 public:
  static constexpr const char* Debug_Boxgroup = "Debug";

  Engine::ReactiveProperty<bool> IsEnabled{false};
  /// Where the current touch began; zero between touches and whenever a level is about to be placed.
  Engine::ReactiveProperty<Engine::Vector3> OnInputStart;
  Engine::ReactiveProperty<Engine::Vector3> OnInputHold;
  Engine::ReactiveProperty<Engine::Vector3> OnInputEnd;
  Engine::ReactiveCommand<Engine::Vector3> OnJoystickStart;
  /// Each component in [-1, 1].
  Engine::ReactiveProperty<Engine::Vector3> OnJoystickHold;
  Engine::ReactiveCommand<Engine::Vector3> OnJoystickEnd;
  Engine::ReactiveCommand<> OnSwipeUp, OnSwipeDown, OnSwipeLeft, OnSwipeRight;

  static void Describe(Engine::TypeBuilder<MInput>& type);

 protected:
  Engine::Task<> ManagerInitialization() override;
  void OnManagerDisable() override { _updateDisposables.Clear(); }

 private:
  void SwitchPolling(bool enabled);
  void SwitchDebug(bool enabled);
  void UpdateInput(float timeDelta);
  void InputStart(Engine::Vector3 position);
  void InputHold(Engine::Vector3 position);
  void InputEnd(Engine::Vector3 position);
  void FireSwipe(Engine::Vector3 position);
  Engine::Vector3 GetJoystickInput(Engine::Vector3 position);
  Engine::Vector3 RemapInput(Engine::Vector3 offset) const;
  void SetJoystickAlpha(float alpha);
  void ShowDebugStep(const char* step);
  bool _debugGroupHide() const { return _debug.Value(); }

  float _horizontalThreshold = 0, _verticalThreshold = 0;
  float _sideThreshold = 0.5f;
  bool _useJoyStick = false;
  DisplayOptions _display = DisplayOptions::ShowOnInput;
  bool _isStatic = false;
  float _maxMagnitude = 150;
  Engine::Ref<Engine::CanvasGroup> _joystickGroup;
  Engine::Ref<Engine::RectTransform> _stick, _stickArea;
  Engine::ReactiveProperty<bool> _debug{false};
  bool _debugSetting = false;
  Engine::Ref<Engine::Text> _inputDebug, _inputDebugStatic;

  Engine::Ref<MGame> _game;
  std::shared_ptr<::Zelmora::Gui::CGUI> _gui;
  Engine::CompositeDisposable _updateDisposables, _debugDisposables;
  float _scaledMaxMagnitude = 0;
  Engine::Vector3 _inputStartPos{0}, _stickInputStartPos{0}, _inputCurrentPos{0}, _inputEndPos{0}, _inputPrevPos{0};
  float _prevStickMagn = 0;
  /// The current touch's start was seen: only such a touch can swipe.
  bool _startSeen = false;
};

}  // namespace Zelmora::Tarnwick::AppManagers
