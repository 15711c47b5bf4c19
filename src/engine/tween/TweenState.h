#pragma once
// The shared state of one tween: its handle and the runner both hold it. Closures are dropped when it ends, so a
// completion that captures the tween's own handle does not keep it alive.
#include <functional>
#include <memory>
#include <optional>

#include "engine/async/Task.h"
#include "engine/core/Ref.h"
#include "engine/tween/Curve.h"
#include "engine/tween/Ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

namespace detail {

struct TweenState {
  enum class Phase { Running, Completed, Killed };

  std::shared_ptr<Liveness> target;  // the tween dies, without completing, when this does
  const Liveness* owner = nullptr;   // the scene object it is cancelled by (the target itself if not a component)
  std::function<void()> begin;       // reads the start values once the delay has passed
  std::function<void(float)> apply;  // sets the target at an eased progress
  std::function<void()> onComplete;

  double duration = 0, delay = 0;  // seconds
  int loops = 1;                   // passes; -1 repeats until killed
  LoopType loopType = LoopType::Restart;
  bool unscaled = false;
  Ease ease = DefaultEase;
  std::optional<Curve> curve;

  double elapsed = 0;  // including the delay
  bool started = false;
  Phase phase = Phase::Running;
  std::optional<TaskCompletionSource<>> completion;

  bool TargetAlive() const { return target && target->alive; }
  /// Adds one frame's time (of the tween's clock) and applies the value; ends the tween when it is done.
  void Advance(double seconds);
  /// Completing applies the end value and runs the completion; killing only stops. A dead target never completes.
  void End(bool complete);
  void DropClosures();

 private:
  float Eased(float t) const;
  void Begin();
};

}  // namespace detail
}  // namespace Engine
