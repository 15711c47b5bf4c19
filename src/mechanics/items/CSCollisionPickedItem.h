#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/round/MGame.h"
#include "mechanics/items/CPickedItem.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Places a carried item on the target its trigger meets: by its kind it opens the elevator, seats a bolt, tightens
/// it, or switches parts off.
class CSCollisionPickedItem final : public Skarnel::Core::OnComponentSystem<Components::CPickedItem> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CPickedItem& item) override;
  void OnComponentUnregistered(Components::CPickedItem& item) override;

 private:
  /// Glides the item onto `to` and then runs `done`, unless the item's level is gone first.
  void Place(Components::CPickedItem& item, Engine::Vector3 to, std::function<void()> done);

  Engine::Ref<AppManagers::MGame> _game;
  Engine::Ref<AppManagers::MCamera> _camera;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
