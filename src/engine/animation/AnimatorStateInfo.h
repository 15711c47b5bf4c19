#pragma once
#include <string>

namespace Engine {

/// Where a layer of an Animator stands.
struct AnimatorStateInfo {
  std::string name;
  int shortNameHash = 0;  // Animator::StringToHash(name)
  /// Whole passes plus the fraction of the current one; it goes on growing past 1 in a state that does not loop.
  float normalizedTime = 0;
  float length = 0;  // seconds of the state's clip
  float speed = 1;   // the state's speed times the animator's
  bool loop = false;
  bool IsName(std::string_view other) const { return name == other; }
};

}  // namespace Engine
