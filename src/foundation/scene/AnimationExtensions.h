#pragma once
// The clips of an animation component by their position in it. Playing enables the clip's state alone and applies
// its current pose; whoever drives the component advances the time.
#include "engine/animation/Animation.h"
#include "foundation/scene/PlayMode.h"

class AnimationExtensions {
 public:
  /// The index-th state in the order the clips were added, or nullptr (a negative index too).
  static Engine::AnimationState* GetClipByIndex(const Engine::Animation& animation, int index) {
    return animation.StateAt(index);
  }
  /// Plays the index-th clip from its start, unless it is already playing; the state must exist.
  static void PlayClipByIndex(Engine::Animation& animation, int index, PlayMode mode = PlayMode::StopSameLayer);
  /// Enabled, and looping or not yet at its end; the state must exist.
  static bool IsPlayingByIndex(const Engine::Animation& animation, int index);
};
