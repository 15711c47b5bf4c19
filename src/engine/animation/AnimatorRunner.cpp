#include "engine/animation/AnimatorRunner.h"

#include "engine/animation/Animator.h"
#include "engine/core/Application.h"

namespace Engine {

AnimatorRunner& AnimatorRunner::Of(Application& app) {
  auto& runner = app.Static<AnimatorRunner>();
  if (!runner._registered) {
    runner._registered = true;
    // A static of the application, so it outlives every frame that runs this.
    app.OnStage(FrameStage::Animate, [&runner, &app] { runner.Step(static_cast<float>(app.GetTime().DeltaTime())); });
  }
  return runner;
}

void AnimatorRunner::Step(float seconds) {
  std::erase_if(_animators, [](const Ref<Animator>& animator) { return !animator; });
  auto snapshot = _animators;
  for (auto& ref : snapshot)
    if (auto* animator = ref.TryGet(); animator && animator->IsActiveAndEnabled()) animator->Update(seconds);
}

}  // namespace Engine
