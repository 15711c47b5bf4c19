#include "mechanics/hold/CSHoldTimer.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/Sprites.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CHoldTimer;

namespace {
int Lights(const CHoldTimer& hold) { return static_cast<int>(hold.GetSprites().size()); }

/// A release that the input manager does not publish (it ends on the pixel of the previous one) still lifts the
/// finger: a hold goes on only while one is down.
bool FingerDown() {
  auto& touches = Engine::Input::Current().Touches();
  return std::any_of(touches.begin(), touches.end(), [](const Engine::Touch& touch) {
    return touch.phase != Engine::TouchPhase::Ended && touch.phase != Engine::TouchPhase::Canceled;
  });
}
}  // namespace

Engine::Task<> CSHoldTimer::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
  _game = co_await Await<AppManagers::MGame>();
}

void CSHoldTimer::OnComponentRegistered(CHoldTimer& hold) {
  LevelCheck check(hold);
  check.Require(hold.GetHoldFinger() != nullptr, "CHoldTimer._holdFinger", "is not set")
      .Require(_input && _camera && _game, "CHoldTimer", "its managers are missing");
  for (auto& light : hold.GetSprites()) check.Require(bool(light), "CHoldTimer._sprites", "holds an unset entry");
  if (!check.Passed()) return;

  auto& bag = hold.LifetimeDisposables;
  hold.IsHold
      .Subscribe([&hold](bool holding) {
        // The unlighting ends the hold after its waits, when the finger picture may be gone.
        if (auto* finger = hold.GetHoldFinger())
          ShowSprite(*finger, holding ? hold.GetHoldFingerActive() : hold.GetHoldFingerInactive());
      })
      .AddTo(bag);
  hold.Index.Where([&hold](int lit) { return lit == Lights(hold); })
      .Subscribe([this] { _game->ElevatorOpenDoor.Execute(); })
      .AddTo(bag);
  _input->OnInputStart
      .Where([&hold](const Engine::Vector3&) { return hold.Index.Value() != Lights(hold) && !hold.IsHold.Value(); })
      .Subscribe([this, &hold](Engine::Vector3 at) {
        if (!HitTest(_camera.TryGet(), at, Layers::Activate())) return;
        hold.IsHold = true;
        hold.Index = 0;
        hold.StartRoutine(Holder(&hold));
      })
      .AddTo(bag);
  // A release while the lights go out starts no second unlighting: the one that ended last would end a hold begun
  // since, and the next press would run a second routine beside the first.
  _input->OnInputEnd
      .Where([this, &hold](const Engine::Vector3&) {
        return hold.Index.Value() < Lights(hold) && hold.IsHold.Value() && !_unlighting.contains(&hold);
      })
      .Subscribe([this, &hold] {
        for (auto& other : AffectedComponents())
          if (other) other->StopAllRoutines();
        hold.StopAllRoutines();
        Unlight(hold, Lights(hold) - 1);
      })
      .AddTo(bag);
}

Engine::Task<> CSHoldTimer::Holder(Engine::Ref<CHoldTimer> hold) {
  if (FingerDown() && HitTestPointer(_camera.TryGet(), Layers::Activate())) {
    if (!hold->IsHold.Value()) co_return;
    ShowSprite(*hold->GetSprites()[hold->Index.Value()], hold->GetActiveSprite());
    hold->Index = hold->Index.Value() + 1;
    if (hold->Index.Value() == Lights(*hold)) co_return;
    co_await Engine::Delay(1.0);
    if (hold) hold->StartRoutine(Holder(hold));
  } else {
    Unlight(*hold, Lights(*hold) - 1);
  }
}

void CSHoldTimer::Unlight(CHoldTimer& hold, int from) {
  _unlighting.insert(&hold);
  for (int i = std::min(from, Lights(hold) - 1); i >= 0; --i) {
    auto& light = *hold.GetSprites()[i];
    if (Shows(light, hold.GetInactiveSprite())) continue;
    ShowSprite(light, hold.GetInactiveSprite());
    After(hold.LifetimeDisposables, 0.1, [this, &hold, i] { Unlight(hold, i - 1); });
    return;
  }
  _unlighting.erase(&hold);
  hold.IsHold = false;
}

void CSHoldTimer::OnComponentUnregistered(CHoldTimer& hold) {
  hold.LifetimeDisposables.Clear();
  _unlighting.erase(&hold);
}

}  // namespace Zelmora::Tarnwick::Scripts::Systems
