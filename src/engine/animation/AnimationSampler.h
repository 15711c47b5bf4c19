#pragma once
// Applies clips to a scene object and its descendants. Several clips sampled together are blended by weight; a
// total weight below 1 keeps that share of each property's current value.
#include <map>
#include <utility>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class SceneObject;

class AnimationSampler {
 public:
  explicit AnimationSampler(SceneObject& root) : _root(root) {}
  /// Adds `clip` at `seconds` (clamped to the clip) with `weight`.
  void Add(const AnimationClip& clip, float seconds, float weight = 1);
  /// Writes the blended values; properties whose path finds no object are skipped.
  void Apply();

 private:
  struct Sum {
    float value = 0, weight = 0;
  };
  SceneObject& _root;
  std::map<std::pair<SceneObject*, AnimatedProperty>, Sum> _sums;
};

}  // namespace Engine
