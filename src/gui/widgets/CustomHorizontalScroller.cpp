/*
 * Turns pointer events into a velocity and moves the wrapping value by it once per late frame. The
 * drag handler only records the latest delta; EveryLateFrame converts it, so a release coasts on
 * from the velocity of the last dragged frame. Clicks and swipe steps are decided at release from
 * the time since the press. After release the same step slows the value down and, at low speed,
 * lets the magnet pull it.
 */
#include "gui/widgets/CustomHorizontalScroller.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/graphics/Screen.h"

namespace Zelmora::Gui {

namespace {

// Floor rather than truncation, so negative values wrap upwards: Repeat(-0.25, 1) is -0.25 + 1 =
// 0.75. The length must not be 0.
float Repeat(float value, float length) { return value - std::floor(value / length) * length; }

double GameTime() { return Engine::Application::Current().GetTime().GameTime(); }

}  // namespace

void CustomHorizontalScroller::Describe(Engine::TypeBuilder<CustomHorizontalScroller>& type) {
  type.Field("_clickThreshold", &CustomHorizontalScroller::_clickThreshold)
      .Field("_clickTime", &CustomHorizontalScroller::_clickTime)
      .Field("_smallScrollTime", &CustomHorizontalScroller::_smallScrollTime)
      .Field("_sensitivity", &CustomHorizontalScroller::_sensitivity)
      .Field("_inertia", &CustomHorizontalScroller::_inertia)
      .Field("_highVelocityThreshold", &CustomHorizontalScroller::_highVelocityThreshold)
      .Field("_dragForce", &CustomHorizontalScroller::_dragForce)
      .Field("_useMagnet", &CustomHorizontalScroller::_useMagnet)
      .Field("_magnetPower", &CustomHorizontalScroller::_magnetPower)
      .Field("_decelerationRate", &CustomHorizontalScroller::_decelerationRate)
      .Field("_magnetPosition", &CustomHorizontalScroller::_magnetPosition)
      .Field("_sideClickVelocity", &CustomHorizontalScroller::_sideClickVelocity)
      .Field("_nextCardVelocityThreshold", &CustomHorizontalScroller::_nextCardVelocityThreshold)
      .Field("_minDistanceToDrag", &CustomHorizontalScroller::_minDistanceToDrag)
      .Field("_minVelocityToDrag", &CustomHorizontalScroller::_minVelocityToDrag)
      .Field("NormalizedValue", &CustomHorizontalScroller::NormalizedValue);
}

bool CustomHorizontalScroller::HighVelocity() const {
  return std::abs(_velocity) >= _highVelocityThreshold && !_dragging;
}

void CustomHorizontalScroller::SetMagnetPosition(float pos) {
  // Positions 0 and 1 are the same point of the wrapping value. The magnet set here lasts until
  // the next press turns it off.
  _magnetPosition = pos < 0 ? 0 : pos > 1 ? 1 : pos;
  _useMagnet = true;
}

void CustomHorizontalScroller::OnPointerDown(Engine::PointerEventData& data) {
  _startClickTime = GameTime();
  _useMagnet = false;
  // This also stops a coasting value: the next late frame takes its velocity from the drag delta,
  // which is 0 until the finger moves.
  _dragging = true;
  _startClickPos = data.position;
  _dragDelta = 0;
}

void CustomHorizontalScroller::OnPointerUp(Engine::PointerEventData& data) {
  _dragging = false;
  const Engine::Vector2 moved = data.position - _startClickPos;
  // The threshold is compared with the squared distance, so 100 allows a move of 10 units.
  if (GameTime() - _startClickTime <= _clickTime && moved.x * moved.x + moved.y * moved.y <= _clickThreshold)
    Click.OnNext(Engine::Vector3(data.position, 0));
}

void CustomHorizontalScroller::OnDrag(Engine::PointerEventData& data) {
  _dragDelta = data.delta.x;  // signed, to the right
}

void CustomHorizontalScroller::OnEndDrag(Engine::PointerEventData&) {
  _dragDelta = 0;
  _velocity *= _dragForce;
  if (std::abs(_velocity) < _highVelocityThreshold && GameTime() - _startClickTime < _smallScrollTime) {
    // The velocity runs against the finger, so a swipe to the right reports -1; a velocity of
    // exactly 0 reports 1. The magnet goes on after the subscribers have run, whether or not they
    // chose a new position.
    ScrollToNext.OnNext(_velocity < 0 ? -1.0f : 1.0f);
    _useMagnet = true;
  }
  _dragging = false;
}

float CustomHorizontalScroller::ScreenInches() {
  const float dpi = Engine::Screen::Dpi();
  return static_cast<float>(Engine::Screen::Width()) * (dpi > 0 ? dpi : 160.0f);  // an unknown density counts as 160
}

void CustomHorizontalScroller::EveryLateFrame() {
  const float dt = static_cast<float>(Engine::Application::Current().GetTime().DeltaTime());
  if (dt <= 0) return;  // a frame of no time moves nothing; the drag waits for the next one
  if (_dragging) {
    const float size = ScreenInches();
    // With a width of 1920 and a density of 160 the size is 307200, so a delta of 160 gives 160 *
    // 1920 / 307200 = 1.
    const float d = size > 0 ? _dragDelta * 1920 / size : 0;
    _velocity = -d;
    NormalizedValue = Repeat(NormalizedValue - dt * d * _sensitivity, 1);
    // Each delta is used once; a finger held still then brings the velocity to 0, and a release
    // from rest does not coast.
    _dragDelta = 0;
    return;
  }
  float toMagnet = _magnetPosition - NormalizedValue;
  // Takes the short way round the wrap: from 0.9 to a magnet at 0.1 the difference is -0.8, which
  // becomes 0.2.
  if (std::abs(toMagnet) >= 0.5f) toMagnet -= toMagnet < 0 ? -1.0f : 1.0f;
  float inertia = _inertia, pull = 0;
  // A fast coast runs past the magnet. Once slow enough, it is damped eight times as hard while
  // being pulled.
  if (std::abs(_velocity) < _highVelocityThreshold && _useMagnet) {
    inertia = _inertia * 0.125f;
    pull = toMagnet * _decelerationRate;
  }
  // An inertia no longer than the frame stops the coasting at once instead of reversing it.
  const float slowdown = inertia > dt ? dt / inertia : 1.0f;
  // With an inertia of 0.5 and a frame of 0.02 the slowdown is 0.04, so 0.5 drops to 0.48. Under
  // the magnet the inertia is 0.0625 and the slowdown 0.32, which leaves 0.34 plus the pull.
  _velocity = _velocity - _velocity * slowdown + pull;
  NormalizedValue = Repeat(NormalizedValue + dt * _velocity, 1);
}

}  // namespace Zelmora::Gui
