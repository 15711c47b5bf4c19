/*
 * Cycles copies of a template between a free list and a set of spawned ones. Allocate fills the
 * list with inactive copies, Spawn moves one to the set and activates it, and Unspawn resets it
 * and moves it back.
 */
#include "gui/pool/Pool.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZelmoraLog.h"
#include "gui/pool/PoolComponent.h"

namespace Zelmora::Gui::GuiPool {

std::shared_ptr<Pool> Pool::Create(Engine::SceneObject& prefab, Engine::SceneObject& parent) {
  return std::make_shared<Pool>(prefab, parent);
}

Pool::Pool(Engine::SceneObject& prefab, Engine::SceneObject& parent) : _template(prefab), _parent(parent) {}

void Pool::ResetPlacement(Engine::SceneObject& object) {
  auto& transform = object.GetTransform();
  transform.SetLocalPosition(Engine::Vector3(0));
  transform.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
  transform.SetLocalScale(Engine::Vector3(1));
}

void Pool::Allocate(int count) {
  for (int i = 0; i < count; ++i) {
    auto& copy = Engine::AssetDatabase::Current().Copy(_template.Get(), _parent.TryGet());
    ResetPlacement(copy);
    copy.SetActive(false);
    auto* component = copy.GetComponent<PoolComponent>();
    if (!component) component = &copy.AddComponent<PoolComponent>();
    // This is empty unless a shared_ptr owns the pool, and the copy would then be destroyed
    // instead of returned.
    component->OwningPool = weak_from_this();
    _freeObjects.emplace_back(copy);
  }
}

Engine::SceneObject& Pool::Spawn() {
  // Free copies can be destroyed from outside. Dropping them before the empty check means a list
  // of only dead copies leads to a new allocation.
  std::erase_if(_freeObjects,
                [](const Engine::Ref<Engine::SceneObject>& copy) { return !copy || copy->IsDestroyed(); });
  if (_freeObjects.empty()) Allocate(1);
  auto& copy = _freeObjects.back().Get();
  _freeObjects.pop_back();
  copy.SetActive(true);
  _spawnedObjects.insert(&copy);
  return copy;
}

void Pool::PlaceInParent(Engine::SceneObject& copy, Engine::SceneObject& parent, bool saveOffsets) {
  copy.SetParent(&parent);
  // The reset follows the change of parent because local values are relative to it; the offsets
  // come last so that the reset cannot undo them.
  ResetPlacement(copy);
  if (!saveOffsets) return;
  auto* from = _template ? _template->GetComponent<Engine::RectTransform>() : nullptr;
  auto* to = copy.GetComponent<Engine::RectTransform>();
  if (!from || !to) return;
  to->SetOffsetMin(from->OffsetMin());
  to->SetOffsetMax(from->OffsetMax());
}

void Pool::Unspawn(Engine::SceneObject& go) {
  // A second return of the same copy is refused too, which keeps it from entering the free list
  // twice.
  if (!_spawnedObjects.contains(&go)) {
    Utils::ZelmoraLog::LogError("Trying to unspawn object from another pool", &go);
    return;
  }
  go.SetParent(_parent.TryGet());
  ResetPlacement(go);
  go.SetActive(false);
  _spawnedObjects.erase(&go);
  _freeObjects.emplace_back(go);
}

}  // namespace Zelmora::Gui::GuiPool
