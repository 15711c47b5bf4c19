#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/ReactiveProperty.h"
#include "mechanics/helpers/ItemType.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// A world item: picked into the tray by a tap, or spawned by a token's drag and placed on a target.
class CPickedItem final : public Skarnel::Core::EntityComponent<CPickedItem> {
 public:
  /// Placed on a target; nothing sets it back.
  Engine::ReactiveProperty<bool> IsActivate{false};
  /// A touch start (screen pixels) that may pick this item.
  Engine::ReactiveCommand<Engine::Vector3> OnPickItem;
  /// The drag that spawned the item moved.
  Engine::ReactiveCommand<> OnDropItem;
  /// The drag that spawned the item ended.
  Engine::ReactiveCommand<> OnDestroyItem;

  Helpers::ItemType GetItemType() const { return _itemType; }
  Engine::Collider* GetCollider() const { return _collider.TryGet(); }

  static void Describe(Engine::TypeBuilder<CPickedItem>& type) {
    type.Field("_itemType", &CPickedItem::_itemType).Field("_collider", &CPickedItem::_collider);
  }

 private:
  Helpers::ItemType _itemType = Helpers::ItemType::Button;
  /// A trigger; its contacts place the item.
  Engine::Ref<Engine::Collider> _collider;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
