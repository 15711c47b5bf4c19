#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/feedback/MVibrations.h"
#include "game/round/MGame.h"
#include "mechanics/slider/CSliderChecker.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Counts the knobs that sit in the zones and opens the elevator when enough do at once.
class CSSliderChecker final : public Skarnel::Core::OnComponentSystem<Components::CSliderChecker> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CSliderChecker& slider) override;
  void OnComponentUnregistered(Components::CSliderChecker& slider) override;

 private:
  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MVibrations> _vibrations;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
