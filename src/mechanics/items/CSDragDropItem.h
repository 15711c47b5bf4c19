#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/data/MConfig.h"
#include "game/world/MWorld.h"
#include "mechanics/items/CDragDropItem.h"
#include "mechanics/items/CPickedItem.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Drags a token out of the tray: spawns its world item under the finger and carries it until it is placed.
class CSDragDropItem final : public Skarnel::Core::OnComponentSystem<Components::CDragDropItem> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CDragDropItem& token) override;
  void OnComponentUnregistered(Components::CDragDropItem& token) override;

 private:
  void BeginDrag(Components::CDragDropItem& token);
  void Drag();
  void EndDrag(Components::CDragDropItem& token);
  void CheckRaycastHitAtMovableItem();
  /// The world-item template for the token's kind, or nullptr when the configuration has none.
  const Engine::Template* SetPickedItem(Components::CDragDropItem& component);
  Engine::Vector3 SetPoint() const;

  Engine::Ref<AppManagers::MConfig> _config;
  Engine::Ref<AppManagers::MCamera> _camera;
  Engine::Ref<AppManagers::MWorld> _world;
  /// The world item of the current drag; one drag at a time.
  Engine::Ref<Components::CPickedItem> _pickedItem;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
