#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "mechanics/movable/CMovableItem.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Moves a pressed item with the finger that pressed it, and stretches what follows its height.
class CSMovableItem final : public Skarnel::Core::OnComponentSystem<Components::CMovableItem> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CMovableItem& item) override;
  void OnComponentUnregistered(Components::CMovableItem& item) override;

 private:
  static float Remap(float val, float from1, float to1, float from2, float to2);
  Engine::Vector3 WorldPoint(Engine::Vector3 screen) const;
  /// Whether the item is pressed by the touch whose start this system saw.
  bool Follows(const Components::CMovableItem& item) const;
  void Grab(Components::CMovableItem& item);
  /// Moves a freely dragged item to a local position, or as near to it as a finger can still reach the item.
  void FollowWithinReach(Engine::Transform& transform, Engine::Vector3 to) const;

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
  /// One drag at a time: the item's local position at the touch start, and the grab offsets or fixed coordinate.
  Engine::Vector3 _position{0};
  float _startPosX = 0, _startPosY = 0;
  /// The item whose touch start was seen. A press that began under the UI has no start here, so it moves nothing.
  Engine::Ref<Components::CMovableItem> _grabbed;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
