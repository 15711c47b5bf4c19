/*
 * Walks a copy's components and calls the matching hook on those that implement IPoolable. Pool's
 * own Spawn and Unspawn do not call this, so whoever wants the hooks run must do it.
 */
#include "gui/pool/PoolableUtils.h"

#include "engine/core/SceneObject.h"
#include "gui/pool/IPoolable.h"

namespace Zelmora::Gui::GuiPool {

namespace {
template <class F>
void ForEachPoolable(Engine::SceneObject& root, F notify) {
  for (auto* component : root.GetComponentsInChildren<Engine::Component>(true))
    if (auto* poolable = dynamic_cast<IPoolable*>(component)) notify(*poolable);
}
}  // namespace

void PoolableUtils::NotifySpawn(Engine::SceneObject& root) {
  ForEachPoolable(root, [](IPoolable& poolable) { poolable.OnSpawn(); });
}

void PoolableUtils::NotifyUnspawn(Engine::SceneObject& root) {
  ForEachPoolable(root, [](IPoolable& poolable) { poolable.OnUnspawn(); });
}

}  // namespace Zelmora::Gui::GuiPool
