/*
 * Keeps clip states in a list searched by name and hands the enabled ones to a sampler for one
 * blended write.
 */
#include "engine/animation/Animation.h"

#include <stdexcept>

#include "engine/animation/AnimationSampler.h"
#include "engine/core/SceneObject.h"

namespace Engine {

AnimationState& Animation::AddClip(ClipPtr clip, std::string name) {
  // Checked first because the default name is read from the clip.
  if (!clip) throw std::invalid_argument("Animation::AddClip: no clip");
  if (name.empty()) name = clip->name;
  // The name is copied, not moved, as the loop below still compares it.
  auto state = std::make_unique<AnimationState>(name, std::move(clip));
  for (auto& existing : _states)
    if (existing->Name() == name) {
      // The new state keeps the old one's index, but the old object is destroyed, so references to
      // it become invalid.
      existing = std::move(state);
      return *existing;
    }
  _states.push_back(std::move(state));
  return *_states.back();
}

void Animation::RemoveClip(std::string_view name) {
  std::erase_if(_states, [&](const auto& state) { return state->Name() == name; });
}

AnimationState* Animation::State(std::string_view name) const {
  for (auto& state : _states)
    if (state->Name() == name) return state.get();
  return nullptr;
}

AnimationState* Animation::StateAt(int index) const {
  if (index < 0 || index >= StateCount()) return nullptr;
  return _states[index].get();
}

void Animation::Sample() {
  AnimationSampler sampler(Owner());
  for (auto& state : _states)
    if (state->Enabled()) sampler.Add(state->Clip(), state->Time(), state->Weight());
  sampler.Apply();
}

}  // namespace Engine
