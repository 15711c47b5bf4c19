#include "engine/tween/TweenRunner.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace Engine {

namespace {
bool Matches(const detail::TweenState& tween, const Liveness& target) {
  return tween.phase == detail::TweenState::Phase::Running && (tween.target.get() == &target || tween.owner == &target);
}
}  // namespace

TweenRunner::~TweenRunner() {
  // The application is going away: nothing may run any more, but closures that hold handles must be let go.
  for (auto& tween : _tweens) tween->DropClosures();
}

TweenRunner& TweenRunner::Of(Application& app) {
  auto& runner = app.Static<TweenRunner>();
  if (!runner._registered) {
    runner._registered = true;
    // The runner is one of the application's statics, so it outlives every frame that could call this.
    app.OnStage(FrameStage::Animate,
                [&runner, &app] { runner.Step(app.GetTime().DeltaTime(), app.GetTime().UnscaledDeltaTime()); });
  }
  return runner;
}

void TweenRunner::Add(std::shared_ptr<detail::TweenState> tween) { _tweens.push_back(std::move(tween)); }

void TweenRunner::Step(double deltaTime, double unscaledDeltaTime) {
  auto snapshot = _tweens;
  for (auto& tween : snapshot) tween->Advance(tween->unscaled ? unscaledDeltaTime : deltaTime);
  std::erase_if(_tweens, [](const auto& tween) { return tween->phase != detail::TweenState::Phase::Running; });
}

int TweenRunner::Kill(const Liveness& target, bool complete) {
  std::vector<std::shared_ptr<detail::TweenState>> matching;
  for (auto& tween : _tweens)
    if (Matches(*tween, target)) matching.push_back(tween);
  for (auto& tween : matching) tween->End(complete);
  return static_cast<int>(matching.size());
}

int TweenRunner::Count(const Liveness& target) const {
  return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [&](auto& t) { return Matches(*t, target); }));
}

int TweenRunner::Count() const {
  return static_cast<int>(std::count_if(
      _tweens.begin(), _tweens.end(), [](auto& tween) { return tween->phase == detail::TweenState::Phase::Running; }));
}

}  // namespace Engine
