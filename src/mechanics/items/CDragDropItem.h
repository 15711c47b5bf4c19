#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/reactive/Subject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "mechanics/helpers/ItemType.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// An inventory token in the game screen's tray; dragging it spawns its world item under the finger.
class CDragDropItem final : public Skarnel::Core::EntityComponent<CDragDropItem> {
 public:
  /// Whether the token's canvas group blocks pointer raycasts.
  Engine::ReactiveCommand<bool> BlockRaycast;
  /// The token's canvas group alpha.
  Engine::ReactiveCommand<float> ChangeAlfa;

  Helpers::ItemType GetItemType() const { return _itemType; }
  Engine::Image* GetImage() const { return _image.TryGet(); }
  Engine::CanvasGroup* GetCanvasGroup() const { return _canvasGroup.TryGet(); }

  static void Describe(Engine::TypeBuilder<CDragDropItem>& type) {
    type.Field("_itemType", &CDragDropItem::_itemType)
        .Field("_image", &CDragDropItem::_image)
        .Field("_canvasGroup", &CDragDropItem::_canvasGroup);
  }

 private:
  Helpers::ItemType _itemType = Helpers::ItemType::Button;
  /// Its begin-drag, drag and end-drag events drive the drag.
  Engine::Ref<Engine::Image> _image;
  Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
