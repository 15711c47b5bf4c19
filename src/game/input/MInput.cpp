/*
 * Turns the first touch into input, joystick and swipe events while a round runs. Round start and
 * finish in MGame flip IsEnabled, which starts or stops a per-frame poll; UpdateInput then routes
 * the touch by phase to InputStart, InputHold or InputEnd. These share the start position, a
 * separate joystick origin that may follow the finger, and _startSeen, which tells whether the
 * touch's beginning was observed.
 */
#include "game/input/MInput.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reactive/Streams.h"
#include "engine/ui/EventSystem.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "foundation/utils/Utils.h"
#include "game/round/MGame.h"
#include "game/world/MWorld.h"
#include "gui/canvases/StaticCanvas.h"

namespace Zelmora::Tarnwick::AppManagers {

using Engine::Vector3;
using Kestrine::Common::ManagersCore::Managers;

namespace {
/// The x scale of the GUI's root canvas at or under the contract's object, or 1 without one.
float RootCanvasScale(const ::Zelmora::Gui::CGUI& gui) {
  auto* target = gui.Target().TryGet();
  // The target may be a scene object or a component on one; a failed cast gives null, and without
  // an object the scale falls back to 1.
  auto* object = dynamic_cast<Engine::SceneObject*>(target);
  if (auto* component = dynamic_cast<Engine::Component*>(target)) object = &component->Owner();
  auto* canvas = object ? object->GetComponentInChildren<::Zelmora::Gui::Canvases::StaticCanvas>(true) : nullptr;
  return canvas ? canvas->GetTransform().LocalScale().x : 1.0f;
}
}  // namespace

void MInput::Describe(Engine::TypeBuilder<MInput>& type) {
  type.Field("_horizontalThreshold", &MInput::_horizontalThreshold)
      .Field("_verticalThreshold", &MInput::_verticalThreshold)
      .Field("_sideThreshold", &MInput::_sideThreshold)
      .Field("_useJoyStick", &MInput::_useJoyStick)
      .Field("_display", &MInput::_display)
      .Field("_isStatic", &MInput::_isStatic)
      .Field("_maxMagnitude", &MInput::_maxMagnitude)
      .Field("_joystickGroup", &MInput::_joystickGroup)
      .Field("_stick", &MInput::_stick)
      .Field("_stickArea", &MInput::_stickArea)
      .Field("_debug", &MInput::_debugSetting)
      .Field("_inputDebug", &MInput::_inputDebug)
      .Field("_inputDebugStatic", &MInput::_inputDebugStatic);
}

Engine::Task<> MInput::ManagerInitialization() {
  _game = co_await Managers::ResolveAsync<MGame>();
  _gui = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  _game->OnRoundStarted.Subscribe([this] { IsEnabled = true; }).AddTo(LifetimeDisposables);
  _game->OnRoundFinished.Subscribe([this](bool) { IsEnabled = false; }).AddTo(LifetimeDisposables);
  _debug = _debugSetting;
  _debug.Subscribe([this](bool enabled) { SwitchDebug(enabled); }).AddTo(LifetimeDisposables);
  // A touch that ended over the UI leaves its start behind; the next level must not take it for a tap.
  auto world = co_await Managers::ResolveAsync<MWorld>();
  world->LevelReloading.Subscribe([this] { OnInputStart = Vector3(0); }).AddTo(LifetimeDisposables);
  // Brings the configured radius to the canvas scale: 200 at scale 0.5 becomes 100. It is read
  // once, so later scale changes are not followed.
  _scaledMaxMagnitude = _maxMagnitude * RootCanvasScale(*_gui);
  // Subscribed last, so polling cannot begin before the scaled radius is known.
  IsEnabled.Subscribe([this](bool enabled) { SwitchPolling(enabled); });
}

void MInput::SwitchPolling(bool enabled) {
  if (enabled) {
    _startSeen = false;  // a touch that was down before polling began has no start of its own
    // ShowOnInput is left out because InputStart and InputEnd switch its visibility with the
    // touch.
    if (_useJoyStick && _display != DisplayOptions::ShowOnInput) {
      SetJoystickAlpha(1);
      if (_display == DisplayOptions::Hide) SetJoystickAlpha(0);
    }
    Engine::EveryFrame()
        .Subscribe([this](std::int64_t) {
          UpdateInput(static_cast<float>(Engine::Application::Current().GetTime().DeltaTime()));
        })
        .AddTo(_updateDisposables);
  } else {
    // Disposing of the frame subscription is what stops the polling.
    _updateDisposables.Clear();
    SetJoystickAlpha(_display == DisplayOptions::Always ? 1 : 0);
  }
}

void MInput::SwitchDebug(bool enabled) {
  for (auto* label : {_inputDebug.TryGet(), _inputDebugStatic.TryGet()})
    if (label) label->Owner().SetActive(enabled);
  if (!enabled) return _debugDisposables.Clear();
  OnJoystickHold
      .Subscribe([this](const Vector3& joystick) {
        // InputHold sets OnInputHold before OnJoystickHold, so both values belong to the same
        // frame.
        auto hold = OnInputHold.Value();
        if (_inputDebug)
          _inputDebug->SetText(
              fmt::format("x: {:.0f}, y: {:.0f}\n x: {:.2f},y: {:.2f}", hold.x, hold.y, joystick.x, joystick.y));
      })
      .AddTo(_debugDisposables);
}

void MInput::UpdateInput(float) {
  auto& input = Engine::Input::Current();
  if (input.TouchCount() == 0) return;
  auto& touch = input.GetTouch(0);
  // Touches over the UI are ignored in every phase: a drag that slides onto it stops sending
  // holds, and if it ends there InputEnd does not run.
  if (Engine::EventSystem::Current().IsPointerOverUI(touch.fingerId)) {
    // A touch that begins on the UI is not the one whose start was seen last, even if that one's end was not seen.
    if (touch.phase == Engine::TouchPhase::Began) _startSeen = false;
    return;
  }
  Vector3 position(touch.position, 0);
  switch (touch.phase) {
    case Engine::TouchPhase::Began:
      return InputStart(position);
    case Engine::TouchPhase::Moved:
    case Engine::TouchPhase::Stationary:
      return InputHold(position);
    case Engine::TouchPhase::Ended:
    case Engine::TouchPhase::Canceled:
      return InputEnd(position);
  }
}

void MInput::InputStart(Vector3 position) {
  _inputStartPos = position;
  // Starts equal to _inputStartPos, but GetJoystickInput may move it, while the swipe needs the
  // true start.
  _stickInputStartPos = position;
  _startSeen = true;
  OnInputStart = position;
  if (_useJoyStick) {
    if (_stick) _stick->GetTransform().SetPosition(position);
    if (_stickArea) _stickArea->GetTransform().SetPosition(position);
    OnJoystickStart.Execute(Vector3(0));
    if (_display == DisplayOptions::ShowOnInput) SetJoystickAlpha(1);
  }
  ShowDebugStep("Input Start");
}

void MInput::InputHold(Vector3 position) {
  _inputCurrentPos = position;
  OnInputHold = position;
  if (_useJoyStick) OnJoystickHold = GetJoystickInput(position);
  ShowDebugStep("Input Hold");
}

void MInput::InputEnd(Vector3 position) {
  // The zero vector stands for no touch in progress.
  OnInputStart = Vector3(0);
  // Set before GetJoystickInput, which compares the position with it to put the stick back on its
  // area.
  _inputEndPos = position;
  OnInputEnd = position;
  if (_useJoyStick) {
    OnJoystickEnd.Execute(GetJoystickInput(position));
    if (_display == DisplayOptions::ShowOnInput) SetJoystickAlpha(0);
  }
  ShowDebugStep("Input End");
  _inputPrevPos = position;
  // A touch that was already down when polling began, or that began on the UI, still raises
  // OnInputEnd but no swipe.
  if (_startSeen) FireSwipe(position);
  _startSeen = false;
}

// Reduces the move to a unit direction and fires when the other axis stays within the side
// threshold. A move of (30, 40) has length 50 and direction (0.6, 0.8): a threshold of 0.7 gives
// up, 0.5 gives nothing, and 0.9 gives both up and right. There is no minimum length, but a touch
// that did not move has direction 0 and fires nothing.
void MInput::FireSwipe(Vector3 position) {
  Vector3 move = position - _inputStartPos;
  float length = std::sqrt(move.x * move.x + move.y * move.y + move.z * move.z);
  Vector3 d = length > 0 ? move / length : Vector3(0);
  float t = _sideThreshold;
  if (d.y > 0 && -t < d.x && d.x < t) OnSwipeUp.Execute();
  if (d.y < 0 && -t < d.x && d.x < t) OnSwipeDown.Execute();
  if (d.x < 0 && -t < d.y && d.y < t) OnSwipeLeft.Execute();
  if (d.x > 0 && -t < d.y && d.y < t) OnSwipeRight.Execute();
}

// Returns the offset of p from the joystick origin, cut to the radius and scaled to -1..1, and
// places the stick and its area on the way. A static joystick keeps its origin and holds the stick
// within the radius; otherwise the stick sits at p and the area trails it.
Vector3 MInput::GetJoystickInput(Vector3 p) {
  auto clampLength = [this](Vector3 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
    // Shortens the vector but keeps its direction: (150, 0) with radius 100 becomes (100, 0).
    return length > _scaledMaxMagnitude && length > 0 ? v * (_scaledMaxMagnitude / length) : v;
  };
  auto magnitude = [](Vector3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); };
  if (_stick) _stick->GetTransform().SetPosition(p);
  Vector3 d = clampLength(p - _stickInputStartPos);
  Vector3 q = _stickInputStartPos + p - d;
  // With radius 100, origin (200, 0) and p (350, 0), d is (100, 0) and q is (250, 0). If the last
  // magnitude was 200, the origin moves to (250, 0), exactly one radius behind the finger, and d
  // stays (100, 0).
  if (_prevStickMagn < magnitude(q) && !_isStatic) {
    _stickInputStartPos = p - d;
    d = clampLength(p - _stickInputStartPos);
  }
  _prevStickMagn = magnitude(q);
  if (_stickArea) _stickArea->GetTransform().SetPosition(_isStatic ? _stickInputStartPos : p - d);
  if (_stick) _stick->GetTransform().SetPosition(_isStatic ? _stickInputStartPos + d : p);
  // Moves just the picture; the returned value still comes from d.
  if (p == _inputEndPos && _stick && _stickArea)
    _stick->GetTransform().SetPosition(_stickArea->GetTransform().Position());
  return RemapInput(d);
}

// With radius 100 an offset of (50, -100) gives (0.5, -1).
Vector3 MInput::RemapInput(Vector3 offset) const {
  using Math = Kestrine::Common::Misc::Utils::Math;
  float r = _scaledMaxMagnitude;
  return {Math::Remap(offset.x, -r, r, -1, 1), Math::Remap(offset.y, -r, r, -1, 1), 0};
}

void MInput::SetJoystickAlpha(float alpha) {
  if (_joystickGroup) _joystickGroup->SetAlpha(alpha);
}

void MInput::ShowDebugStep(const char* step) {
  if (!_debug.Value()) return;
  if (_inputDebugStatic) _inputDebugStatic->SetText(step);
  Engine::Logger::Info(step);
}

}  // namespace Zelmora::Tarnwick::AppManagers
