/*
 * Lets one clip of an animation play at a time. A missing index ends in std::out_of_range for both
 * calls, and the test that answers whether a clip is playing also decides whether starting it
 * rewinds.
 */
#include "foundation/scene/AnimationExtensions.h"

#include <stdexcept>

namespace {

Engine::AnimationState& Existing(const Engine::Animation& animation, int index) {
  auto* state = animation.StateAt(index);
  if (!state) throw std::out_of_range("Animation has no clip at index " + std::to_string(index));
  return *state;
}

bool Playing(const Engine::AnimationState& state) {
  return state.Enabled() && (state.Clip().loop || state.Time() < state.Length());
}

}  // namespace

void AnimationExtensions::PlayClipByIndex(Engine::Animation& animation, int index, PlayMode) {
  auto& state = Existing(animation, index);
  for (int i = 0; i < animation.StateCount(); ++i)
    if (auto* other = animation.StateAt(i); other != &state) other->SetEnabled(false);
  // Tested before the state is enabled below: a disabled state doesn't count as playing, so it is
  // rewound even if it stopped halfway.
  if (!Playing(state)) state.SetTime(0);
  state.SetEnabled(true);
  state.SetWeight(1);
  animation.Sample();
}

bool AnimationExtensions::IsPlayingByIndex(const Engine::Animation& animation, int index) {
  return Playing(Existing(animation, index));
}
