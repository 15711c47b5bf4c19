/*
 * Shows the hint of the first level on a timer and hides it again. Registration subscribes to the
 * round's start and end; the start schedules Show, which starts the pulse and schedules the fade.
 * Both delays go into the tutorial's LifetimeDisposables, since their callbacks hold the tutorial
 * by reference.
 */
#include "mechanics/tutorial/CSTutorial.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CTutorial;

Engine::Task<> CSTutorial::OnSystemEnable() {
  _game = co_await Await<AppManagers::MGame>();
  _data = co_await Await<AppManagers::MData>();
}

void CSTutorial::OnComponentRegistered(CTutorial& tutorial) {
  if (!LevelCheck(tutorial)
           .Require(tutorial.GetTutorial() != nullptr, "CTutorial._tutorial", "is not set")
           .Require(_game && _data, "CTutorial", "its managers are missing")
           .Passed())
    return;
  auto& bag = tutorial.LifetimeDisposables;
  // The level is read when a round starts, not at registration, and level 0 is the first.
  auto started =
      _game->OnRoundStarted.Where([this](auto) { return _data->Level.Value() == 0; }).Subscribe([this, &tutorial] {
        After(tutorial.LifetimeDisposables, 3.0, [this, &tutorial] { Show(tutorial); });
      });
  started.AddTo(bag);
  // Held by both bags, because the callback uses the system as well as the tutorial.
  started.AddTo(LifetimeDisposables);
  _game->IsEndGame.Where([](bool ended) { return ended; })
      .Subscribe([&tutorial] {
        if (auto* hint = tutorial.GetTutorial()) hint->SetEnabled(false);
      })
      .AddTo(bag);
}

void CSTutorial::Show(CTutorial& tutorial) {
  // The hint picture may have been destroyed during the wait.
  auto* picture = tutorial.GetTutorial();
  // The end of the game hides a visible hint but does not cancel the pending delay, so a round
  // finished within three seconds has to be caught here.
  if (_game->IsEndGame.Value() || !picture) return;
  auto& hint = *picture;
  hint.SetEnabled(true);
  // A tween left from an earlier showing must not go on driving the hint beside the new one.
  _tween.Kill();
  float scale = tutorial.GetScale();
  _tween =
      Engine::Tweens::ScaleTo(hint.Owner(), {scale, scale, 0}, tutorial.GetTime()).SetLoops(-1, Engine::LoopType::Yoyo);
  // With the default time, a round started at 0 s shows the hint at 3 s, begins the fade at 6 s
  // and hides it at 6.5 s.
  After(tutorial.LifetimeDisposables, 3.0, [this, &tutorial] {
    auto* renderer = tutorial.GetTutorial();
    if (!renderer) return;
    _tween = Engine::Tweens::AlphaTo(*renderer, 0, tutorial.GetTime())
                 .SetEase(Engine::Ease::Linear)
                 .OnComplete(Scoped(tutorial.LifetimeDisposables, [&tutorial] {
                   if (auto* hint = tutorial.GetTutorial()) hint->SetEnabled(false);
                 }));
  });
}

void CSTutorial::OnComponentUnregistered(CTutorial& tutorial) { tutorial.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
