#pragma once
// One clip of an Animation component, with where it stands: the time, whether it is sampled and with what weight.
#include <string>

#include "engine/animation/AnimationClip.h"

namespace Engine {

class AnimationState {
 public:
  AnimationState(std::string name, ClipPtr clip) : _name(std::move(name)), _clip(std::move(clip)) {}

  const std::string& Name() const { return _name; }
  const AnimationClip& Clip() const { return *_clip; }
  const ClipPtr& ClipData() const { return _clip; }
  float Length() const { return _clip->length; }

  /// Seconds into the clip.
  float Time() const { return _time; }
  void SetTime(float seconds) { _time = seconds; }
  /// 0 at the start of the clip, 1 at its end.
  void SetNormalizedTime(float normalized) { _time = normalized * _clip->length; }

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }
  float Weight() const { return _weight; }
  void SetWeight(float weight) { _weight = weight; }

 private:
  std::string _name;
  ClipPtr _clip;
  float _time = 0;
  bool _enabled = false;
  float _weight = 1;
};

}  // namespace Engine
