#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/round/MGame.h"
#include "mechanics/movable/CDistanceChecker.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Watches two movable items every frame and raises the win itself when both have gone far enough.
class CSDistanceChecker final : public Skarnel::Core::OnComponentSystem<Components::CDistanceChecker> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CDistanceChecker& checker) override;
  void OnComponentUnregistered(Components::CDistanceChecker& checker) override;

 private:
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
