/*
 * Forwards handle calls to the shared tween state and ignores them when the handle is empty, so
 * chains need no checks.
 */
#include "engine/tween/Tween.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
  if (_state) {
    _state->ease = ease;
    // Eased() prefers a curve over the ease, so one set earlier would otherwise still win.
    _state->curve.reset();
  }
  return *this;
}

Tween& Tween::SetEase(Curve curve) {
  if (_state) _state->curve = std::move(curve);
  return *this;
}

Tween& Tween::SetDelay(double seconds) {
  if (_state) _state->delay = seconds < 0 ? 0 : seconds;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (_state) {
    _state->loops = count < 0 ? -1 : count;
    _state->loopType = type;
  }
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (_state) _state->unscaled = unscaled;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  // An ended tween has dropped its closures; storing a new one would never run it, and could keep
  // a captured handle alive in a cycle.
  if (_state && IsActive()) _state->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) const {
  if (_state) _state->End(complete);
}

Task<> Tween::AsTask() const {
  if (!_state) return CompletedTask();
  // Made on first request. End() settles only a source that exists, so a tween that has already
  // ended is settled here.
  if (!_state->completion) {
    _state->completion.emplace();
    using Phase = detail::TweenState::Phase;
    if (_state->phase == Phase::Completed) _state->completion->TrySetResult();
    if (_state->phase == Phase::Killed) _state->completion->TrySetCanceled();
  }
  return _state->completion->GetTask();
}

}  // namespace Engine
