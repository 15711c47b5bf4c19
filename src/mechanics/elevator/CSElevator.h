#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "mechanics/elevator/CElevator.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Opens the doors once, on the call button or a solved puzzle, and signals the win when they are open.
class CSElevator final : public Skarnel::Core::OnComponentSystem<Components::CElevator> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CElevator& elevator) override;
  void OnComponentUnregistered(Components::CElevator& elevator) override;

 private:
  void OpenDoors(Components::CElevator& elevator);

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
