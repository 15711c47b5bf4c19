#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "mechanics/tap/CRotateChanger.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Turns a rotating picture on taps that no blocker stops, until it is upright.
class CSRotateChanger final : public Skarnel::Core::OnComponentSystem<Components::CRotateChanger> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CRotateChanger& picture) override;
  void OnComponentUnregistered(Components::CRotateChanger& picture) override;

 private:
  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
