/*
 * Locks the weak pointer to the pool, so the pool cannot go away during the return.
 */
#include "gui/pool/PoolComponent.h"

#include "engine/core/SceneObject.h"
#include "gui/pool/Pool.h"

namespace Zelmora::Gui::GuiPool {

void PoolComponent::Unspawn() {
  if (auto pool = OwningPool.lock())
    pool->Unspawn(Owner());
  else
    Owner().Destroy();
}

}  // namespace Zelmora::Gui::GuiPool
