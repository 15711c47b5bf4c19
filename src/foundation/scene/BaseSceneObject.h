#pragma once
// Behaviour base of the GUI hierarchy: accessors of its own object and components, deferred actions on routines of
// this behaviour (they die with it), and a broadcast of trigger marks to every live instance.
#include <functional>

#include "engine/animation/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/scene/TriggerMark.h"

class BaseSceneObject : public Engine::Behaviour {
 public:
  Engine::SceneObject& ThisSceneObject() const { return Owner(); }
  Engine::Transform& ThisTransform() const { return Owner().GetTransform(); }
  /// The object's rectangle, or nullptr outside a UI tree.
  Engine::RectTransform* ThisRectTransform() const { return Owner().GetComponent<Engine::RectTransform>(); }
  /// Cached while it lives; an absent one is looked for again on the next call.
  Engine::Animator* ThisAnimator() const;

  void WhenCreated() override;
  void WhenDestroyed() override;

 protected:
  virtual void OnTrigger(TriggerMark) {}
  /// Every live BaseSceneObject's OnTrigger receives the mark, in subscription order.
  void Trigger(TriggerMark mark);

  // On an inactive object each of these runs the action at once and returns an empty task.
  /// One frame, then `t` seconds of game time.
  Engine::Task<> Call(double t, std::function<void()> a);
  /// One frame, then the end of that frame.
  Engine::Task<> OnNextFrame(std::function<void()> a);
  Engine::Task<> OnEndOfFrame(std::function<void()> a);
  Engine::Task<> OnFixedUpdate(std::function<void()> a);
  /// `count` frames; none for count <= 0, so the action runs before this returns.
  Engine::Task<> WaitForFrames(int count, std::function<void()> a);
  /// Logs `o`'s text, then waits until `isReady` holds, then runs `a`. Throws without a readiness check.
  void WaitingForInitialize(const std::string& o, std::function<bool()> isReady, std::function<void()> a);

 private:
  bool Deferred(std::function<void()>& a);

  mutable Engine::Ref<Engine::Animator> _animator;
};
