#pragma once
// The legacy animation component: a list of clip states that nothing plays by itself. Whoever drives it sets a
// state's time, enables it and calls Sample(), which writes the enabled states' values to the object and below.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimationState.h"
#include "engine/core/Component.h"

namespace Engine {

class Animation : public Component {
 public:
  /// Adds a state for `clip`, named after the clip unless `name` is given; a state of that name is replaced.
  AnimationState& AddClip(ClipPtr clip, std::string name = {});
  void RemoveClip(std::string_view name);

  /// The state of that name, or nullptr.
  AnimationState* State(std::string_view name) const;
  /// The index-th state in the order they were added, or nullptr.
  AnimationState* StateAt(int index) const;
  int StateCount() const { return static_cast<int>(_states.size()); }

  /// Applies every enabled state at its time, blended by weight.
  void Sample();

 private:
  std::vector<std::unique_ptr<AnimationState>> _states;  // stable addresses for the callers that keep a state
};

}  // namespace Engine
