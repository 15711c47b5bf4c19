/*
 * Sorts the keys once, at construction, and evaluates by finding the two keys around a time and
 * blending their values and tangents. The binary search depends on that order.
 */
#include "engine/tween/Curve.h"

#include <algorithm>

namespace Engine {

Curve::Curve(std::vector<Keyframe> keys) : _keys(std::move(keys)) {
  // Keys that share a time keep their given order, which makes a step: between the ends, the last
  // one given rules from that time on.
  std::stable_sort(_keys.begin(), _keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
  float slope = time1 != time0 ? (value1 - value0) / (time1 - time0) : 0;
  return Curve({{time0, value0, slope, slope}, {time1, value1, slope, slope}});
}

float Curve::Evaluate(float time) const {
  if (_keys.empty()) return 0;
  if (time <= _keys.front().time) return _keys.front().value;
  if (time >= _keys.back().time) return _keys.back().value;
  auto next =
      std::upper_bound(_keys.begin(), _keys.end(), time, [](float t, const Keyframe& key) { return t < key.time; });
  // The checks above leave a time strictly between the first and last key, so `next` is neither
  // begin() nor end().
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  if (span <= 0) return b.value;
  float s = (time - a.time) / span;
  float s2 = s * s, s3 = s2 * s;
  // Tangents are per unit of time while s runs 0..1, hence the factor span.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * span * a.outTangent + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * span * b.inTangent;
}

}  // namespace Engine
