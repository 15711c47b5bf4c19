/*
 * Turns trigger contacts of a world item into its effect on the level. Each registered item gets
 * one subscription per item kind, filtered by kind and target layer, so just the one for its own
 * kind can act. Four kinds glide onto the target through Place and run their effect when the glide
 * completes; Screwdriver acts at once. Bolt and ScrewdriverTwo form a chain: a seated bolt moves
 * its target to the Action layer, the layer ScrewdriverTwo looks for.
 */
#include "mechanics/items/CSCollisionPickedItem.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/Scoped.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CPickedItem;
using Engine::Collider;
using Engine::Ref;

Engine::Task<> CSCollisionPickedItem::OnSystemEnable() {
  _game = co_await Await<AppManagers::MGame>();
  _camera = co_await Await<AppManagers::MCamera>();
}

// IsActivate is set before the glide starts, so CSDragDropItem stops carrying the item and a drag
// that ends during the glide does not destroy it.
void CSCollisionPickedItem::Place(CPickedItem& item, Engine::Vector3 to, std::function<void()> done) {
  item.IsActivate = true;
  Engine::Tweens::MoveTo(item.Owner(), to, 0.5)
      .SetEase(Engine::Ease::Linear)
      .OnComplete(Scoped(item.LifetimeDisposables, std::move(done)));
}

void CSCollisionPickedItem::OnComponentRegistered(CPickedItem& item) {
  if (!LevelCheck(item)
           .Require(item.GetCollider() != nullptr, "CPickedItem._collider", "is not set")
           .Require(_game && _camera, "CPickedItem", "its managers are missing")
           .Passed())
    return;
  auto& bag = item.LifetimeDisposables;
  // Kind and target are tested at each contact, and an empty target is dropped here, so the
  // handlers can use theirs unchecked.
  auto contacts = [&item](ItemType kind, int layer) {
    return item.GetCollider()->OnTriggerEnter.Where([&item, kind, layer](const Ref<Collider>& target) {
      return item.GetItemType() == kind && target && target->Owner().Layer() == layer;
    });
  };
  auto at = [](const Ref<Collider>& target) { return target->GetTransform().Position(); };
  Ref<AppManagers::MGame> game = _game;

  // First ends the subscription, so touching a second target cannot start another glide.
  contacts(ItemType::Button, Layers::Deactivate())
      .First()
      .Subscribe([this, &item, at, game](Ref<Collider> target) {
        Place(item, at(target), [game] { game->ElevatorOpenDoor.Execute(); });
      })
      .AddTo(bag);
  contacts(ItemType::Weight, Layers::Deactivate())
      .First()
      .Subscribe([this, &item, at, game](Ref<Collider> target) {
        auto to = at(target);
        // Lands two units above the target and keeps the item's own depth: a target at (1, 3) and
        // an item at z -1 give (1, 5, -1).
        Place(item, {to.x, to.y + 2.0f, item.GetTransform().Position().z},
              [game] { game->ElevatorOpenDoor.Execute(); });
      })
      .AddTo(bag);
  contacts(ItemType::Bolt, Layers::Deactivate())
      .First()
      .Subscribe([this, &item, at](Ref<Collider> target) {
        if (HitTestPointer(_camera.TryGet(), Layers::BlockRaycast())) return;  // the first contact is used up
        // The target is tested again because it may disappear during the half-second glide.
        Place(item, at(target), [target] {
          if (target) target->Owner().SetLayer(Layers::Action());
        });
      })
      .AddTo(bag);
  contacts(ItemType::ScrewdriverTwo, Layers::Action())
      .First()
      .Subscribe([this, &item, at, game](Ref<Collider> target) {
        Place(item, at(target), [&item, game] {
          item.Owner().SetActive(false);
          game->ElevatorOpenDoor.Execute();
        });
      })
      .AddTo(bag);
  // Without First, one screwdriver switches off each matching target it meets. IsActivate stays
  // false, so the item keeps following the finger and is destroyed when the drag ends.
  contacts(ItemType::Screwdriver, Layers::Deactivate())
      .Subscribe([](Ref<Collider> target) { target->Owner().SetActive(false); })
      .AddTo(bag);
}

void CSCollisionPickedItem::OnComponentUnregistered(CPickedItem& item) { item.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
