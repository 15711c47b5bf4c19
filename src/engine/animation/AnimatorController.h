#pragma once
// State machine data for the Animator, filled by the asset loader or built in code. Each layer starts in its
// default state; a transition leaves the current state when its trigger is set (the trigger is then used up)
// and, if it has an exit time, once the state's normalised time has reached it. Transitions are instant.
#include <string>
#include <vector>

#include "engine/animation/AnimationClip.h"

namespace Engine {

struct AnimatorTransition {
  std::string trigger;  // empty: the exit time alone decides
  std::string to;       // the target state's name
  bool hasExitTime = false;
  float exitTime = 1;  // normalised time of the state
};

struct AnimatorStateData {
  std::string name;
  std::string clip;  // a clip of the controller by name; empty for a state without motion
  float speed = 1;
  std::vector<AnimatorTransition> transitions;
};

struct AnimatorLayerData {
  std::string name = "Base Layer";
  std::string defaultState;  // empty: the first state
  std::vector<AnimatorStateData> states;
  /// Checked from whatever state the layer is in, before the state's own transitions.
  std::vector<AnimatorTransition> anyStateTransitions;
};

struct AnimatorController {
  std::string name;
  std::vector<ClipPtr> clips;
  std::vector<AnimatorLayerData> layers;

  ClipPtr FindClip(std::string_view clipName) const {
    for (auto& clip : clips)
      if (clip && clip->name == clipName) return clip;
    return nullptr;
  }
};

}  // namespace Engine
