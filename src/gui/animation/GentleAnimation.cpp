/*
 * Steps an animation clip by hand, one sampled frame at a time. The public Play methods look up a
 * state and pass it to the private one, which sets the counters and shows frame 0; EveryFrame then
 * counts down to each next frame until the clip runs out and onFinish is called. A non-null
 * _clipState means that a clip is playing; Stop, Reset and the end of the clip clear it.
 */
#include "gui/animation/GentleAnimation.h"

#include <cmath>

#include "engine/animation/Animation.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::Utils {

void GentleAnimation::Describe(Engine::TypeBuilder<GentleAnimation>&) {}

void GentleAnimation::WhenCreated() { _animation = GetComponent<Engine::Animation>(); }

void GentleAnimation::WhenDestroyed() { Reset(); }

void GentleAnimation::Reset() {
  _clipState = nullptr;
  _currentFrame = 0;
  _changeFrameDuration = 0;
  _onFinish = nullptr;
  _onPercentPlayed = nullptr;
  _onPercentPlayedValue = 0;
}

void GentleAnimation::Dispose() { Reset(); }

void GentleAnimation::Play(const std::string& clipName, Callback onFinish) {
  auto* animation = _animation.TryGet();
  Play(animation ? animation->State(clipName) : nullptr, std::move(onFinish));
}

void GentleAnimation::PlayClipByIndex(int index, Callback onFinish) {
  auto* animation = _animation.TryGet();
  Play(animation ? animation->StateAt(index) : nullptr, std::move(onFinish));
}

void GentleAnimation::Play(Engine::AnimationState* state, Callback onFinish) {
  // An unknown clip or an absent Animation component ends here, before any field is touched, so a
  // clip that is already playing goes on.
  if (!state) {
    if (onFinish) onFinish("");
    return;
  }
  _clipState = state;
  _currentFrame = 0;
  // A clip of 0.5 s gives 15 frames: Play shows frame 0, EveryFrame shows 1 to 15, and the step to
  // 16 ends it. A clip of 0.02 s gives 0 frames.
  _framesCount = static_cast<int>(std::floor(state->Length() / _cFpsFrameRate));
  _changeFrameDuration = _cFpsFrameRate;
  _onFinish = std::move(onFinish);
  SampleAnimFrame();
}

void GentleAnimation::Stop() {
  _clipState = nullptr;
  _onFinish = nullptr;
  _onPercentPlayed = nullptr;
}

void GentleAnimation::SetOnPercentPlayed(Callback onPercentPlayed, float onPercentPlayedValue) {
  _onPercentPlayed = std::move(onPercentPlayed);
  _onPercentPlayedValue = onPercentPlayedValue;
}

void GentleAnimation::SampleAnimFrame() {
  auto* animation = _animation.TryGet();
  if (!_clipState || !animation) {
    ZelmoraLog::LogWarning("Call SampleAnimFrame before initialization");
    return;
  }
  // A clip shorter than one frame has no frames to step through: it shows its end.
  float normalized = _framesCount > 0 ? static_cast<float>(_currentFrame) / _framesCount : 1.0f;
  _clipState->SetNormalizedTime(normalized);
  _clipState->SetEnabled(true);
  _clipState->SetWeight(1);
  animation->Sample();
  _clipState->SetEnabled(false);
}

void GentleAnimation::EveryFrame() {
  if (!_clipState || !_animation) return;
  auto& time = Engine::Application::Current().GetTime();
  _changeFrameDuration -= static_cast<float>(time.UnscaledDeltaTime());
  // Steps once the remaining time is within half an engine frame, instead of waiting for zero. At
  // a steady 60 engine frames per second the countdown goes from 0.033 to 0.017, still above
  // 0.008, then to about 0, so the clip moves on every second engine frame.
  if (_changeFrameDuration > time.SmoothDeltaTime() / 2) return;
  ++_currentFrame;
  _changeFrameDuration = _cFpsFrameRate;
  if (_currentFrame > _framesCount) {
    // Callback and name are taken out and the state is cleared before the call, so onFinish may
    // start the next clip without having it wiped afterwards.
    auto onFinish = std::move(_onFinish);
    std::string name = _clipState->Clip().Name();
    _onFinish = nullptr;
    _clipState = nullptr;
    if (onFinish) onFinish(name);
    return;
  }
  SampleAnimFrame();
  // The value is a fraction of 1: 0.5 on a clip of 15 frames fires at frame 8, since 7/15 is still
  // below it.
  if (_onPercentPlayed && _framesCount > 0 &&
      _onPercentPlayedValue <= static_cast<float>(_currentFrame) / _framesCount) {
    auto onPercent = std::move(_onPercentPlayed);
    _onPercentPlayed = nullptr;
    onPercent(_clipState->Clip().Name());
  }
}

}  // namespace Zelmora::Utils
