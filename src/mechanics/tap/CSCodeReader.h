#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "mechanics/tap/CCodeReader.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Routes taps to a code lock's keys and checks the code once as many digits are entered as it has.
class CSCodeReader final : public Skarnel::Core::OnComponentSystem<Components::CCodeReader> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CCodeReader& reader) override;
  void OnComponentUnregistered(Components::CCodeReader& reader) override;

 private:
  void Check(Components::CCodeReader& reader);

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
