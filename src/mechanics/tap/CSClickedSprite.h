#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/round/MGame.h"
#include "mechanics/tap/CClickedSprite.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Carries out what a tap does to one picture: show another, enter its digit, or turn it a quarter.
class CSClickedSprite final : public Skarnel::Core::OnComponentSystem<Components::CClickedSprite> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CClickedSprite& sprite) override;
  void OnComponentUnregistered(Components::CClickedSprite& sprite) override;

 private:
  void Turn(Components::CClickedSprite& sprite);

  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
