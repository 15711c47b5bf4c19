#pragma once
// A handle to a running tween, made by the functions in Tweens.h. Copies share one tween; an empty handle ignores
// every call. The setters return the handle for chaining and may be called until the tween's first step, which is
// in the Animate stage of the frame after (or, from a per-frame hook, of the frame in which) it was made.
//
//   Tweens::ScaleTo(icon, Vector3(1), 0.5).SetEase(Ease::OutBack).SetDelay(0.2).OnComplete([&] { ... });
//   co_await Tweens::AlphaTo(group, 0, 0.25).SetUnscaled().AsTask();
#include <functional>
#include <memory>

#include "engine/async/Task.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace Engine {

class Tween {
 public:
  Tween() = default;
  explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

  Tween& SetEase(Ease ease);
  /// A keyframed ease over progress 0..1.
  Tween& SetEase(Curve curve);
  /// Seconds (of the tween's clock) before it starts; the start values are read when the delay has passed.
  Tween& SetDelay(double seconds);
  /// `count` passes, -1 for endless. Yoyo runs every second pass backwards.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  /// Runs on unscaled time, so a time scale of 0 does not stop it.
  Tween& SetUnscaled(bool unscaled = true);
  /// Runs once, after the end value is applied; not when the tween is killed or its target dies.
  Tween& OnComplete(std::function<void()> callback);

  /// Stops the tween where it is. With `complete`, it jumps to its end value and runs its completion first.
  void Kill(bool complete = false) const;
  void Complete() const { Kill(true); }

  bool Valid() const { return _state != nullptr; }
  bool IsActive() const { return _state && _state->phase == detail::TweenState::Phase::Running; }
  bool IsCompleted() const { return _state && _state->phase == detail::TweenState::Phase::Completed; }
  /// Finishes when the tween completes; canceled when it is killed or its target dies.
  Task<> AsTask() const;

  friend bool operator==(const Tween&, const Tween&) = default;

 private:
  std::shared_ptr<detail::TweenState> _state;
};

}  // namespace Engine
