#pragma once
// A curve given by keyframes: the values between two keys follow a cubic Hermite segment shaped by the keys'
// tangents; before the first key and after the last the curve holds their values. Animation clips use it for each
// animated property, and a tween can use it as its ease.
#include <vector>

namespace Engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  /// Slopes (value per unit of time) arriving at and leaving the key.
  float inTangent = 0;
  float outTangent = 0;
};

class Curve {
 public:
  Curve() = default;
  explicit Curve(std::vector<Keyframe> keys);
  /// A straight line from (time0, value0) to (time1, value1).
  static Curve Linear(float time0, float value0, float time1, float value1);
  /// One value at every time.
  static Curve Constant(float value) { return Curve({{0, value}}); }

  /// The value at `time`; 0 for a curve without keys.
  float Evaluate(float time) const;
  const std::vector<Keyframe>& Keys() const { return _keys; }
  bool Empty() const { return _keys.empty(); }
  float EndTime() const { return _keys.empty() ? 0 : _keys.back().time; }

 private:
  std::vector<Keyframe> _keys;  // sorted by time
};

}  // namespace Engine
