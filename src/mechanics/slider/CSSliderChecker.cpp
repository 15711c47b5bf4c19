/*
 * Keeps one running count of knobs across four trigger zones and opens the elevator when it
 * reaches the slider's target. Zone triggers feed OnCollider and OffCollider, whose subscribers
 * move Index up or down; Index reaching the target fades the markers, and the end of a fade fires
 * the door command. The managers must be fetched before a slider registers, since registration
 * stops without _game.
 */
#include "mechanics/slider/CSSliderChecker.h"

#include "engine/core/SceneObject.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CSliderChecker;
using Engine::Collider;
using Engine::Ref;

Engine::Task<> CSSliderChecker::OnSystemEnable() {
  _game = co_await Await<AppManagers::MGame>();
  _vibrations = co_await Await<AppManagers::MVibrations>();
}

void CSSliderChecker::OnComponentRegistered(CSliderChecker& slider) {
  Collider* zones[] = {slider.GetColliderOne(), slider.GetColliderTwo(), slider.GetColliderThree(),
                       slider.GetColliderFour()};
  LevelCheck check(slider);
  // Kept in the same order as zones, so that index i names the collider that failed.
  const char* names[] = {"CSliderChecker._colliderOne", "CSliderChecker._colliderTwo", "CSliderChecker._colliderThree",
                         "CSliderChecker._colliderFour"};
  for (int i = 0; i < 4; ++i) check.Require(zones[i] != nullptr, names[i], "is not set");
  for (auto& marker : slider.GetSprites())
    check.Require(bool(marker), "CSliderChecker._sprites", "holds an unset entry");
  // Only _game is required; _vibrations may be missing and is tested where it is used.
  check.Require(bool(_game), "CSliderChecker", "its managers are missing");
  if (!check.Passed()) return;

  auto& bag = slider.LifetimeDisposables;
  slider.Index.Where([&slider](int count) { return count == slider.GetCountSlider(); })
      .Subscribe([this, &slider] {
        for (auto& marker : slider.GetSprites())
          Engine::Tweens::AlphaTo(*marker, 0, 0.5)
              .SetEase(Engine::Ease::Linear)
              .OnComplete(Scoped(slider.LifetimeDisposables, [this] { _game->ElevatorOpenDoor.Execute(); }));
      })
      .AddTo(bag);
  // Once Index equals the target, neither entries nor exits count. With a target of 3, the third
  // entry makes Index 3, and a knob that slides out during the fade leaves it at 3.
  auto counts = [&slider](const Ref<Collider>& knob) {
    return slider.Index.Value() != slider.GetCountSlider() && knob && knob->Owner().Layer() == Layers::Activate();
  };
  // The count is per zone entry: a knob that leaves one zone and enters another adds 1 and takes 1
  // away.
  for (auto* zone : zones)
    zone->OnTriggerEnter.Where(counts)
        .Subscribe([&slider](Ref<Collider> knob) { slider.OnCollider.Execute(knob); })
        .AddTo(bag);
  for (auto* zone : zones)
    zone->OnTriggerExit.Where(counts)
        .Subscribe([&slider](Ref<Collider> knob) { slider.OffCollider.Execute(knob); })
        .AddTo(bag);

  slider.OnCollider
      .Subscribe([this, &slider](const Ref<Collider>& knob) {
        slider.Index = slider.Index.Value() + 1;
        if (!slider.GetHelp()) {
          if (_vibrations) _vibrations->PlayVibration(Configs::VibrationsTypes::UIButtonClick);
        } else if (auto* renderer = knob ? knob->GetComponent<Engine::SpriteRenderer>() : nullptr) {
          renderer->SetColor({0.5f, 0.5f, 0.5f, 1});
        }
      })
      .AddTo(bag);
  slider.OffCollider
      .Subscribe([&slider](const Ref<Collider>& knob) {
        slider.Index = slider.Index.Value() - 1;
        if (!slider.GetHelp()) return;
        if (auto* renderer = knob ? knob->GetComponent<Engine::SpriteRenderer>() : nullptr)
          renderer->SetColor({1, 1, 1, 1});
      })
      .AddTo(bag);
}

// The subscriptions hold references to the slider, so they must end with its registration.
void CSSliderChecker::OnComponentUnregistered(CSliderChecker& slider) { slider.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
