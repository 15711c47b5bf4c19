#pragma once
// Clip data, filled by the asset loader or built in code. A clip animates properties of an object and of its
// descendants, each found by a slash-separated path of names below the animated object ("" is the object itself).
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/tween/Curve.h"

namespace Engine {

enum class AnimatedProperty {
  LocalPositionX,
  LocalPositionY,
  LocalPositionZ,
  LocalEulerX,  // degrees, as Transform::LocalEulerAngles
  LocalEulerY,
  LocalEulerZ,
  LocalScaleX,
  LocalScaleY,
  LocalScaleZ,
  Alpha,   // through the object's AlphaTarget component
  Active,  // the object's active flag: on above 0.5
};

struct CurveBinding {
  std::string path;
  AnimatedProperty property = AnimatedProperty::LocalPositionX;
  Curve curve;  // over seconds of the clip
};

/// A named call at a time of a clip (used by the animator).
struct AnimationEvent {
  float time = 0;  // seconds into the clip
  std::string function;
  std::string stringParameter;
  float floatParameter = 0;
  int intParameter = 0;
};

struct AnimationClip {
  std::string name;
  float length = 0;  // seconds
  bool loop = false;
  std::vector<CurveBinding> curves;
  std::vector<AnimationEvent> events;

  const std::string& Name() const { return name; }
  float Length() const { return length; }
};

using ClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace Engine
