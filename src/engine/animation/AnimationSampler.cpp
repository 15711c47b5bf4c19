/*
 * Turns clips into property values in two steps. Add evaluates each curve and collects weighted
 * sums per object and property; Apply blends every sum with the current value and writes the
 * result. Nothing in the scene changes before Apply, so the order of Add calls hardly matters.
 */
#include "engine/animation/AnimationSampler.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/tween/AlphaTarget.h"

namespace Engine {

namespace {

AlphaTarget* FindAlphaTarget(SceneObject& object) {
  for (auto& component : object.Components())
    if (auto* target = dynamic_cast<AlphaTarget*>(component.get()); target && !component->IsDestroyed()) return target;
  return nullptr;
}

float Read(SceneObject& object, AnimatedProperty property) {
  auto& transform = object.GetTransform();
  auto index = static_cast<int>(property);
  switch (property) {
    case AnimatedProperty::LocalPositionX:
    case AnimatedProperty::LocalPositionY:
    case AnimatedProperty::LocalPositionZ:
      // Subtracting the first enumerator of the group gives the axis 0, 1 or 2, so X, Y and Z must
      // stay adjacent and in that order.
      return transform.LocalPosition()[index - static_cast<int>(AnimatedProperty::LocalPositionX)];
    case AnimatedProperty::LocalEulerX:
    case AnimatedProperty::LocalEulerY:
    case AnimatedProperty::LocalEulerZ:
      return transform.LocalEulerAngles()[index - static_cast<int>(AnimatedProperty::LocalEulerX)];
    case AnimatedProperty::LocalScaleX:
    case AnimatedProperty::LocalScaleY:
    case AnimatedProperty::LocalScaleZ:
      return transform.LocalScale()[index - static_cast<int>(AnimatedProperty::LocalScaleX)];
    case AnimatedProperty::Alpha: {
      auto* alpha = FindAlphaTarget(object);
      // An object without an alpha component counts as fully opaque.
      return alpha ? alpha->Alpha() : 1;
    }
    case AnimatedProperty::Active:
      return object.ActiveSelf() ? 1 : 0;
  }
  return 0;
}

}  // namespace

void AnimationSampler::Add(const AnimationClip& clip, float seconds, float weight) {
  if (weight <= 0) return;
  // Times outside the clip hold its first or last value; looping is left to the caller. The clamp
  // needs a length of at least 0.
  float time = std::clamp(seconds, 0.0f, clip.length);
  for (auto& binding : clip.curves) {
    auto* object = binding.path.empty() ? &_root : _root.Find(binding.path);
    if (!object) continue;
    auto& sum = _sums[{object, binding.property}];
    sum.value += binding.curve.Evaluate(time) * weight;
    sum.weight += weight;
  }
}

void AnimationSampler::Apply() {
  // Euler angles and vectors are written whole, so gather the components of each object first.
  struct Pending {
    Vector3 position, euler, scale;
    bool hasPosition = false, hasEuler = false, hasScale = false;
  };
  std::map<SceneObject*, Pending> pending;
  for (auto& [key, sum] : _sums) {
    auto [object, property] = key;
    // Weights of 1 or more are averaged: 10 and 20 at weight 1 each give 30 / 2 = 15. Below 1 the
    // current value fills the rest: 10 at weight 0.25 over a current 2 gives 2.5 + 2 * 0.75 = 4.
    float value = sum.weight >= 1 ? sum.value / sum.weight : sum.value + Read(*object, property) * (1 - sum.weight);
    auto index = static_cast<int>(property);
    auto& entry = pending[object];
    auto& transform = object->GetTransform();
    // The range tests rely on the enumerators being declared as position, Euler, scale, then the
    // rest.
    if (property <= AnimatedProperty::LocalPositionZ) {
      // Starting from the current vector keeps the axes that no curve animates.
      if (!entry.hasPosition) entry.position = transform.LocalPosition(), entry.hasPosition = true;
      entry.position[index - static_cast<int>(AnimatedProperty::LocalPositionX)] = value;
    } else if (property <= AnimatedProperty::LocalEulerZ) {
      if (!entry.hasEuler) entry.euler = transform.LocalEulerAngles(), entry.hasEuler = true;
      entry.euler[index - static_cast<int>(AnimatedProperty::LocalEulerX)] = value;
    } else if (property <= AnimatedProperty::LocalScaleZ) {
      if (!entry.hasScale) entry.scale = transform.LocalScale(), entry.hasScale = true;
      entry.scale[index - static_cast<int>(AnimatedProperty::LocalScaleX)] = value;
    } else if (property == AnimatedProperty::Alpha) {
      if (auto* alpha = FindAlphaTarget(*object)) alpha->SetAlpha(value);
    } else if (property == AnimatedProperty::Active) {
      object->SetActive(value > 0.5f);
    }
  }
  for (auto& [object, entry] : pending) {
    auto& transform = object->GetTransform();
    if (entry.hasPosition) transform.SetLocalPosition(entry.position);
    if (entry.hasEuler) transform.SetLocalEulerAngles(entry.euler);
    if (entry.hasScale) transform.SetLocalScale(entry.scale);
  }
  // Emptied so the next round of Add calls starts from zero.
  _sums.clear();
}

}  // namespace Engine
