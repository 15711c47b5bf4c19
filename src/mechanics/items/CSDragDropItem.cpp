/*
 * Turns UI drag events on a tray token into a world item carried by the pointer. BeginDrag dims
 * the token and instantiates its template under the current level, Drag moves the result, and
 * EndDrag restores the token and announces the end. The three steps share _pickedItem, which is
 * null whenever nothing was spawned. Whether the item survives the end of the drag is decided by
 * CSPickItem from IsActivate.
 */
#include "mechanics/items/CSDragDropItem.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "engine/ui/EventTrigger.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/SystemBase.h"
#include "mechanics/movable/CMovableItem.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CDragDropItem;
using Components::CPickedItem;

Engine::Task<> CSDragDropItem::OnSystemEnable() {
  _config = co_await Await<AppManagers::MConfig>();
  _camera = co_await Await<AppManagers::MCamera>();
  _world = co_await Await<AppManagers::MWorld>();
}

void CSDragDropItem::OnComponentRegistered(CDragDropItem& token) {
  if (!LevelCheck(token)
           .Require(token.GetImage() != nullptr, "CDragDropItem._image", "is not set")
           .Require(token.GetCanvasGroup() != nullptr, "CDragDropItem._canvasGroup", "is not set")
           .Require(_config && _camera && _world, "CDragDropItem", "its managers are missing")
           .Passed())
    return;
  auto& bag = token.LifetimeDisposables;
  token.BlockRaycast.Subscribe([&token](bool block) { token.GetCanvasGroup()->SetBlocksRaycasts(block); }).AddTo(bag);
  token.ChangeAlfa.Subscribe([&token](float alpha) { token.GetCanvasGroup()->SetAlpha(alpha); }).AddTo(bag);

  auto& image = token.GetImage()->Owner();
  // The events come from the image's object, which need not be the token's own. An existing
  // trigger is reused, and one is added just when there is none.
  auto* events = image.GetComponent<Engine::EventTrigger>();
  if (!events) events = &image.AddComponent<Engine::EventTrigger>();
  events->OnBeginDragAsObservable().Subscribe([this, &token] { BeginDrag(token); }).AddTo(bag);
  events->OnDragAsObservable().Subscribe([this] { Drag(); }).AddTo(bag);
  events->OnEndDragAsObservable().Subscribe([this, &token] { EndDrag(token); }).AddTo(bag);
}

// The token is dimmed before anything can fail, and EndDrag restores it unconditionally, so a drag
// that spawns nothing still leaves the token as it was.
void CSDragDropItem::BeginDrag(CDragDropItem& token) {
  token.BlockRaycast.Execute(false);
  token.ChangeAlfa.Execute(0.25f);
  CheckRaycastHitAtMovableItem();
  // Cleared before the early return below; otherwise a failed begin would leave Drag and EndDrag
  // acting on the item of the previous drag.
  _pickedItem = nullptr;
  auto* level = _world->CurrentLevel.Value().TryGet();
  auto* item = SetPickedItem(token);
  if (!item || !level || level->Owner().IsDestroyed()) return;
  auto& spawned =
      Engine::AssetDatabase::Current().Instantiate(*item, SetPoint(), Engine::Quaternion(1, 0, 0, 0), &level->Owner());
  _pickedItem = spawned.GetComponent<CPickedItem>();
}

// Once placed, the item glides onto its target: later drag events no longer carry it.
void CSDragDropItem::Drag() {
  auto* item = _pickedItem.TryGet();
  if (!item || item->Owner().IsDestroyed() || item->IsActivate.Value()) return;
  // The item moves before OnDropItem fires, so its listeners read the new position.
  item->GetTransform().SetPosition(SetPoint());
  item->OnDropItem.Execute();
}

void CSDragDropItem::EndDrag(CDragDropItem& token) {
  token.BlockRaycast.Execute(true);
  token.ChangeAlfa.Execute(1.0f);
  // Fired for placed items too; CSPickItem filters those out, so a placed item stays in the level.
  if (auto* item = _pickedItem.TryGet()) item->OnDestroyItem.Execute();
}

// Releases a movable item lying under the pointer. Clearing IsBeginMove makes CSMovableItem drop
// its grab, so the same finger does not drag that item along with the spawned one.
void CSDragDropItem::CheckRaycastHitAtMovableItem() {
  auto* hit = HitTestPointer(_camera.TryGet(), Layers::BlockRaycast());
  if (auto* movable = hit ? hit->GetComponent<Components::CMovableItem>() : nullptr) movable->IsBeginMove = false;
}

const Engine::Template* CSDragDropItem::SetPickedItem(CDragDropItem& component) {
  auto& core = _config->Core();
  const Configs::CoreConfig::ItemTemplate* chosen = nullptr;
  switch (component.GetItemType()) {
    case ItemType::Button:
      chosen = &core.button;
      break;
    case ItemType::Weight:
      chosen = &core.weight;
      break;
    case ItemType::Bolt:
      chosen = &core.bolt;
      break;
    case ItemType::Screwdriver:
      chosen = &core.screwdriver;
      break;
    case ItemType::ScrewdriverTwo:
      chosen = &core.screwdriverTwo;
      break;
  }
  // chosen is null for a kind outside the cases above, and *chosen is false when the configuration
  // entry is empty. Both are reported against the token and yield nullptr, which makes BeginDrag
  // stop before spawning.
  if (!chosen || !*chosen) {
    LevelCheck(component)
        .Require(false, "CDragDropItem._itemType", "has no world item in the core configuration")
        .Passed();
    return nullptr;
  }
  return chosen->Get();
}

// Used for both spawning and carrying, so the item does not jump at the first drag event.
Engine::Vector3 CSDragDropItem::SetPoint() const { return PointerWorldPoint(_camera.TryGet(), 1.0f); }

void CSDragDropItem::OnComponentUnregistered(CDragDropItem& token) { token.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
