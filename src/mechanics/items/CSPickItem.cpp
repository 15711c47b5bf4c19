/*
 * Decides when a world item leaves the level and when the tray changes. Touch starts are passed to
 * each registered item, and Pick lets through just the one that was hit. For dragged items it
 * reacts to IsActivate, set by CSCollisionPickedItem, and to OnDestroyItem, fired by
 * CSDragDropItem.
 */
#include "mechanics/items/CSPickItem.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CPickedItem;

Engine::Task<> CSPickItem::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
  _game = co_await Await<AppManagers::MGame>();
}

void CSPickItem::OnComponentRegistered(CPickedItem& item) {
  if (!LevelCheck(item).Require(_input && _camera && _game, "CPickedItem", "its managers are missing").Passed()) return;
  auto& bag = item.LifetimeDisposables;
  _input->OnInputStart.Subscribe([&item](Engine::Vector3 at) { item.OnPickItem.Execute(at); }).AddTo(bag);
  item.OnPickItem.Subscribe([this, &item](Engine::Vector3 at) { Pick(item, at); }).AddTo(bag);
  // One placement gives up one token, at once: whether or not the finger moves again before it lifts.
  item.IsActivate.Where([](bool placed) { return placed; })
      .First()
      .Subscribe([this, &item] { _game->DropItem.Execute(Engine::Ref<CPickedItem>(item)); })
      .AddTo(bag);
  // The flag is read when the drag ends, so an item still gliding to its target already counts as
  // placed.
  item.OnDestroyItem.Where([&item](auto) { return !item.IsActivate.Value(); })
      .Subscribe([&item] { item.Owner().Destroy(); })
      .AddTo(bag);
}

// A hit on the BlockRaycast layer wins over an item at the same point. With three items
// registered, one tap runs this three times, and the comparison with &item lets one through.
void CSPickItem::Pick(CPickedItem& item, Engine::Vector3 at) {
  if (HitTest(_camera.TryGet(), at, Layers::BlockRaycast())) return;
  auto* hit = HitTest(_camera.TryGet(), at, Layers::PickedItem());
  if (!hit || hit->GetComponent<CPickedItem>() != &item) return;
  // Announced before Destroy, so listeners receive an item that still exists.
  _game->PickItem.Execute(Engine::Ref<CPickedItem>(item));
  item.Owner().Destroy();
}

void CSPickItem::OnComponentUnregistered(CPickedItem& item) { item.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
