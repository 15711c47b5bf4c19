#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "engine/tween/Tween.h"
#include "game/data/MData.h"
#include "game/round/MGame.h"
#include "mechanics/tutorial/CTutorial.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Three seconds into the first level's round, pulses the hint for three seconds and fades it out.
class CSTutorial final : public Skarnel::Core::OnComponentSystem<Components::CTutorial> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CTutorial& tutorial) override;
  void OnComponentUnregistered(Components::CTutorial& tutorial) override;

 private:
  void Show(Components::CTutorial& tutorial);

  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MData> _data;
  /// The last tween started: the pulse, then the fade.
  Engine::Tween _tween;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
