/*
 * Carries one tween from running to completed or killed. Each frame Advance waits out the delay,
 * reads the start values once and applies eased progress; End is the only way out of Running, so
 * the completion runs at most once.
 */
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace Engine::detail {

namespace {
// Frame times are sums of 1/60 s and the like; a tween that is due within this much has arrived.
constexpr double Tolerance = 1e-6;
}  // namespace

float TweenState::Eased(float t) const { return curve ? curve->Evaluate(t) : EaseValue(ease, t); }

void TweenState::Begin() {
  if (started) return;
  started = true;
  if (begin) begin();
}

void TweenState::Advance(double seconds) {
  if (phase != Phase::Running) return;
  if (!TargetAlive()) return End(false);
  elapsed += seconds;
  if (elapsed + Tolerance < delay) return;
  Begin();
  double played = std::max(elapsed - delay, 0.0);  // within the tolerance of the delay counts as its end
  // Also keeps a zero duration away from the division below.
  if (duration <= 0 || (loops >= 0 && played + Tolerance >= duration * loops)) return End(true);
  // With duration 2 and played 3.5, pass is 1 and t is 0.75; Yoyo turns that into 0.25.
  double pass = std::floor(played / duration);
  auto t = static_cast<float>((played - pass * duration) / duration);
  if (loopType == LoopType::Yoyo && static_cast<long long>(pass) % 2 == 1) t = 1 - t;
  if (apply) apply(Eased(t));
}

void TweenState::End(bool complete) {
  if (phase != Phase::Running) return;
  if (!TargetAlive()) complete = false;
  // Set before any closure runs, so a Kill or Complete from inside the callback returns at once.
  phase = complete ? Phase::Completed : Phase::Killed;
  if (complete) {
    // A tween completed during its delay has not read its start values yet.
    Begin();
    // An even number of Yoyo passes finishes where it began.
    bool backAtStart = loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0;
    if (apply) apply(Eased(backAtStart ? 0.0f : 1.0f));
    if (auto callback = std::move(onComplete)) {
      // A throwing callback must not stop the closures from being dropped or the task from being
      // settled.
      try {
        callback();
      } catch (...) {
        Logger::CurrentException("tween completion");
      }
    }
  }
  DropClosures();
  if (completion) complete ? completion->TrySetResult() : completion->TrySetCanceled();
}

void TweenState::DropClosures() {
  begin = nullptr;
  apply = nullptr;
  onComplete = nullptr;
}

}  // namespace Engine::detail
