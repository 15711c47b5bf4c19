#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "mechanics/items/CPickedItem.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Picks a tapped world item into the tray, gives up one token for a placed item, and removes an unplaced one.
class CSPickItem final : public Skarnel::Core::OnComponentSystem<Components::CPickedItem> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CPickedItem& item) override;
  void OnComponentUnregistered(Components::CPickedItem& item) override;

 private:
  void Pick(Components::CPickedItem& item, Engine::Vector3 at);

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
