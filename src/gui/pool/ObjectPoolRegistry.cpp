/*
 * Looks up or creates the pool for a template and passes spawns on to it. Returning needs no
 * lookup here: the copy's own PoolComponent knows its pool.
 */
#include "gui/pool/ObjectPoolRegistry.h"

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "gui/pool/Pool.h"
#include "gui/pool/PoolComponent.h"

namespace Zelmora::Gui::GuiPool {

namespace {
struct InstanceSlot {
  Engine::Ref<ObjectPoolRegistry> instance;
};
}  // namespace

ObjectPoolRegistry& ObjectPoolRegistry::Instance() {
  auto& slot = Engine::Application::Current().Static<InstanceSlot>();
  // The application's slot can outlast the registry, so a destroyed one is replaced by a new
  // registry with no pools.
  if (auto* existing = slot.instance.TryGet(); existing && !existing->IsDestroyed()) return *existing;
  auto& holder = Engine::Application::Current().CreateObject("ObjectPoolRegistry");
  auto& registry = holder.AddComponent<ObjectPoolRegistry>();
  slot.instance = registry;
  return registry;
}

std::shared_ptr<Pool> ObjectPoolRegistry::GetPool(Engine::SceneObject& prefab) {
  auto& registry = Instance();
  // Pools are keyed by the template's address, not its name; a first request inserts a null entry,
  // which is filled at once.
  auto& pool = registry._pools[&prefab];
  if (!pool) pool = Pool::Create(prefab, registry.Owner());
  return pool;
}

Engine::SceneObject& ObjectPoolRegistry::Spawn(Engine::SceneObject& prefab) { return GetPool(prefab)->Spawn(); }

void ObjectPoolRegistry::Unspawn(Engine::SceneObject& go) {
  if (auto* pooled = go.GetComponent<PoolComponent>())
    pooled->Unspawn();
  else
    go.Destroy();
}

}  // namespace Zelmora::Gui::GuiPool
