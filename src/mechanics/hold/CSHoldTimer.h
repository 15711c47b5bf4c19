#pragma once
#include <set>

#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "mechanics/hold/CHoldTimer.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Lights one light a second while a finger holds the button, and opens the elevator when all are lit.
class CSHoldTimer final : public Skarnel::Core::OnComponentSystem<Components::CHoldTimer> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CHoldTimer& hold) override;
  void OnComponentUnregistered(Components::CHoldTimer& hold) override;

 private:
  /// One step of the hold. It runs as a routine of the hold button itself, so it ends with the button's level.
  Engine::Task<> Holder(Engine::Ref<Components::CHoldTimer> hold);
  /// Puts the lights out from `from` down, one each 0.1 second, then ends the hold.
  void Unlight(Components::CHoldTimer& hold, int from);

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
  Engine::Ref<AppManagers::MGame> _game;
  /// The holds whose lights are going out. A hold begins only after its unlighting has ended, so a hold has one
  /// routine at a time.
  std::set<const Components::CHoldTimer*> _unlighting;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
