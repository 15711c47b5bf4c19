/*
 * Extends the plain button with locks held by several owners, listeners that run ahead of the
 * click, a long press and a press animation. Pressing shrinks ScaleTarget to the minimum scale;
 * releasing swells it to the maximum and then settles it at normal, each stage starting the next.
 * _pointerPressed spans that whole sequence and tells a release or a disable that there is a scale
 * to restore. Only one scale routine is tracked at a time, and starting another stops it.
 */
#include "screens/SpecialButton.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/Transform.h"
#include "engine/graphics/QualitySettings.h"
#include "game/feedback/Sound.h"
#include "game/feedback/Vibrations.h"

namespace Zelmora::Tarnwick::Gui {

void SpecialButton::Describe(Engine::TypeBuilder<SpecialButton>& type) {
  type.Base<Engine::Button>()
      .Field("TutorialName", &SpecialButton::TutorialName)
      .Field("LockOnBatch", &SpecialButton::LockOnBatch)
      .Field("DesaturateTextOnLock", &SpecialButton::DesaturateTextOnLock)
      .Field("HandlesLongPress", &SpecialButton::HandlesLongPress)
      .Field("LongPressTimeout", &SpecialButton::LongPressTimeout)
      .Field("ClickSound", &SpecialButton::ClickSound)
      .Field("VibroType", &SpecialButton::VibroType)
      .Field("ScaleTarget", &SpecialButton::ScaleTarget)
      .Field("EnableAnimation", &SpecialButton::EnableAnimation)
      .Field("AnimationPivot", &SpecialButton::AnimationPivot)
      .Field("_settingMinAnimationScale", &SpecialButton::_settingMinAnimationScale)
      .Field("_settingNormalAnimationScale", &SpecialButton::_settingNormalAnimationScale)
      .Field("_settingMaxAnimationScale", &SpecialButton::_settingMaxAnimationScale);
}

void SpecialButton::WhenCreated() {
  if (!ScaleTarget) ScaleTarget = GetComponent<Engine::RectTransform>();
}

void SpecialButton::WhenStarted() {
  Button::WhenStarted();
  // Quality level 0 turns the animation off even where the template asks for it.
  if (Engine::QualitySettings::Current().Level() == 0) EnableAnimation = false;
}

// Each owner counts once, however often it locks. If A and B both lock, the button stays disabled
// after A unlocks and comes back when B does. The pointers serve only as keys and are not
// dereferenced.
void SpecialButton::Lock(bool locked, const void* lockOwner) {
  auto found = std::find(_locks.begin(), _locks.end(), lockOwner);
  if (locked && found == _locks.end()) _locks.push_back(lockOwner);
  if (!locked && found != _locks.end()) _locks.erase(found);
  SetEnabled(_locks.empty());
}

void SpecialButton::AddBeforeClickListner(Action action) { BeforeClick.push_back(std::move(action)); }

void SpecialButton::RemoveBeforeClickListner(const Action& action) {
  auto found = std::find(BeforeClick.rbegin(), BeforeClick.rend(), action);
  // Searches from the back, so the latest of several equal listeners goes: removing A from A, B, A
  // leaves A, B. std::next(found).base() is the forward iterator to the found element itself.
  if (found != BeforeClick.rend()) BeforeClick.erase(std::next(found).base());
}

void SpecialButton::OnPointerDown(Engine::PointerEventData& data) {
  if (HandlesLongPress) {
    held = false;
    CallLater(LongPressCall, LongPressTimeout, [this] { OnLongPress(); });
  }
  Button::OnPointerDown(data);
  if (!EnableAnimation || !IsInteractable() || !ScaleTarget) return;
  _pointerPressed = true;
  // Zero means not measured yet. The scales are taken once, at the first animated press, so a
  // later press in mid-animation does not mistake a shrunken scale for the normal one. With a
  // local scale of 2 and settings of 1 for normal and 0.9 for minimum, the target shrinks to 1.8.
  if (_normalAnimationScale == Engine::Vector3(0, 0, 0)) {
    _normalAnimationScale = ScaleTarget->GetTransform().LocalScale() * _settingNormalAnimationScale;
    _minAnimationScale = _normalAnimationScale * _settingMinAnimationScale;
    _maxAnimationScale = _normalAnimationScale * _settingMaxAnimationScale;
  }
  StartScaleAnimation(_normalAnimationScale, _minAnimationScale, 0.05f, nullptr);
}

void SpecialButton::OnPointerUp(Engine::PointerEventData& data) {
  if (HandlesLongPress) CancelCalls(LongPressCall);
  Button::OnPointerUp(data);
  // A release with no animated press before it has nothing to spring back from.
  if (!EnableAnimation || !IsInteractable() || !ScaleTarget || !_pointerPressed) return;
  // _pointerPressed falls only after the second stage, so disabling the button in mid-spring still
  // restores the normal scale.
  StartScaleAnimation(_minAnimationScale, _maxAnimationScale, 0.05f, [this] {
    StartScaleAnimation(_maxAnimationScale, _normalAnimationScale, 0.05f, [this] { _pointerPressed = false; });
  });
}

// Leaving the button abandons a pending long press, but not the press animation.
void SpecialButton::OnPointerExit(Engine::PointerEventData&) { CancelCalls(LongPressCall); }

void SpecialButton::OnPointerClick(Engine::PointerEventData& data) {
  // A click that ends a long press skips the listeners and the button's own click, yet still gives
  // sound and vibration.
  if (!(HandlesLongPress && held)) {
    // Iterates over a copy, since a listener may add or remove listeners while it runs.
    auto actions = BeforeClick;
    for (auto& action : actions) action();
    Button::OnPointerClick(data);
  }
  AppManagers::Sound::PlaySound(ClickSound);
  AppManagers::Vibrations::PlayVibration(VibroType);
}

void SpecialButton::OnLongPress() {
  held = true;
  onLongPress.Execute();
}

void SpecialButton::StartScaleAnimation(Engine::Vector3 from, Engine::Vector3 to, float time,
                                        std::function<void()> onFinish) {
  StopScaleAnimation();
  _scaleAnimationRunning = true;
  _scaleAnimation = StartRoutine(ScaleAnimation(from, to, time, std::move(onFinish)));
}

void SpecialButton::StopScaleAnimation() {
  if (_scaleAnimationRunning) StopRoutine(_scaleAnimation);
  _scaleAnimationRunning = false;
  _scaleAnimation = {};
}

Engine::Task<> SpecialButton::ScaleAnimation(Engine::Vector3 scaleFrom, Engine::Vector3 scaleTo, float time,
                                             std::function<void()> onFinish) {
  auto& target = *ScaleTarget;
  auto& transform = target.GetTransform();
  const auto current = transform.LocalScale();
  const auto positionFrom = GetCorrectPositionByScale(current, scaleFrom);
  const auto positionTo = GetCorrectPositionByScale(current, scaleTo);
  const auto path = positionTo - positionFrom;
  // Squared length: moves shorter than about 0.03 units are skipped and the anchored position is
  // left untouched.
  const bool movePosition = glm::dot(path, path) >= 0.001f;
  double elapsed = 0;
  double progress = 0;
  while (progress <= 1) {
    // The loop tests the previous pass's progress, so the last pass clamps to exactly 1 and lands
    // on scaleTo. With a time of 0.05 and frames of 0.02, t runs 0, 0.4, 0.8, 1. A time of zero
    // jumps to the end in one pass.
    progress = time > 0 ? elapsed / time : 2;
    const float t = static_cast<float>(std::clamp(progress, 0.0, 1.0));
    transform.SetLocalScale(scaleFrom + (scaleTo - scaleFrom) * t);
    if (movePosition) target.SetAnchoredPosition(positionFrom + path * t);
    elapsed += Engine::Application::Current().GetTime().DeltaTime();
    co_await Engine::NextFrame();
  }
  // Cleared before onFinish, which may start the next stage: otherwise that start would stop the
  // routine it is called from, and clearing afterwards would lose the new routine's handle.
  _scaleAnimationRunning = false;
  _scaleAnimation = {};
  if (onFinish) onFinish();
}

Engine::Vector2 SpecialButton::GetCorrectPositionByScale(Engine::Vector3 currentScale, Engine::Vector3 scale) const {
  const auto& target = *ScaleTarget;
  const auto size = target.SizeDelta();
  const auto pivot = target.Pivot();
  const auto at = target.AnchoredPosition();
  // Shifts the target so that AnimationPivot stays put while the scaling happens around the
  // rectangle's own pivot. For width 100, pivot 0.5 and AnimationPivot 0, going from scale 1 to
  // 0.9 moves x by 0.1 * 100 * -0.5 = -5, which holds the left edge still. Equal pivots give no
  // shift.
  return {at.x + (currentScale.x - scale.x) * size.x * (AnimationPivot.x - pivot.x),
          at.y + (currentScale.y - scale.y) * size.y * (AnimationPivot.y - pivot.y)};
}

void SpecialButton::WhenDisabled() {
  Button::WhenDisabled();
  ResetPressed();
}

void SpecialButton::ResetPressed() {
  if (!_pointerPressed || !ScaleTarget) return;
  auto& target = *ScaleTarget;
  // The position must be corrected before the scale is reset, because the shift is worked out from
  // the scale still in effect.
  target.SetAnchoredPosition(GetCorrectPositionByScale(target.GetTransform().LocalScale(), _normalAnimationScale));
  target.GetTransform().SetLocalScale(_normalAnimationScale);
}

void SpecialButton::WhenDestroyed() {
  Button::WhenDestroyed();
  // Drops the listeners together with whatever they captured.
  BeforeClick.clear();
}

}  // namespace Zelmora::Tarnwick::Gui
