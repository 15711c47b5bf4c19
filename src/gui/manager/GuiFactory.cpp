/*
 * Spawns GUI objects by short class name; the backdrop takes the same route under the name of
 * Modal.
 */
#include "gui/manager/GuiFactory.h"

#include "engine/assets/SpawnPool.h"
#include "foundation/logging/ZelmoraLog.h"
#include "gui/manager/Modal.h"

namespace Zelmora::Gui {

// The pool is looked up once, here. If it is not found, each later request logs an error and gives
// nullptr.
GuiFactory::GuiFactory() : _templatePool(Engine::SpawnPool::Find("GuiPool")) {}

Engine::SceneObject* GuiFactory::CreateGuiObject(const GuiType& type) {
  Engine::SceneObject* spawned = _templatePool ? &_templatePool->Spawn(type.ShortName()) : nullptr;
  if (!spawned) {
    Utils::ZelmoraLog::LogErrorFormat("No such gui in GuiPool: {0}", type.FullName());
    return nullptr;
  }
  return spawned;
}

Engine::SceneObject* GuiFactory::CreateModalObject() { return CreateGuiObject(GuiType::Of<Modal>()); }

}  // namespace Zelmora::Gui
