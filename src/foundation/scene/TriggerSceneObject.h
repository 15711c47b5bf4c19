#pragma once
// The scene-object accessors of BaseSceneObject for a behaviour that only forwards UI events.
#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"

class TriggerSceneObject : public Engine::Behaviour {
 public:
  Engine::SceneObject& ThisSceneObject() const { return Owner(); }
  Engine::Transform& ThisTransform() const { return Owner().GetTransform(); }
  /// Cached while it lives; an absent one is looked for again on the next call.
  Engine::Animator* ThisAnimator() const {
    if (!_animator || _animator->IsDestroyed()) _animator = Owner().GetComponent<Engine::Animator>();
    return _animator.TryGet();
  }

 private:
  mutable Engine::Ref<Engine::Animator> _animator;
};
