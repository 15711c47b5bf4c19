/*
 * Resolves the manager anew on each call and keeps no pointer, so a change of registration takes
 * effect at the next call. The spawns share Forward, which turns the manager's reference into a
 * pointer so that nullptr can stand for failure.
 */
#include "foundation/modules/pool/Pool.h"

#include "engine/core/Log.h"
#include "foundation/managers/Managers.h"

namespace Kestrine::Common::Modules::Pool {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// Logs the failure itself, so callers only test for nullptr.
MPool* Pool::Manager() {
  auto* manager = ManagersCore::Managers::Resolve<MPool>();
  if (!manager) Engine::Logger::Error("[Pool]: Action failed. MPool is not initialized.");
  return manager;
}

Transform* Pool::Spawn(const TemplatePtr& target) { return Forward(target); }
Transform* Pool::Spawn(std::string_view target) { return Forward(target); }
Transform* Pool::Spawn(const TemplatePtr& target, Vector3 position, Quaternion rotation) {
  return Forward(target, position, rotation);
}
Transform* Pool::Spawn(std::string_view target, Vector3 position, Quaternion rotation) {
  return Forward(target, position, rotation);
}
Transform* Pool::Spawn(const TemplatePtr& target, Vector3 position, Quaternion rotation, Transform& parent) {
  return Forward(target, position, rotation, parent);
}
Transform* Pool::Spawn(std::string_view target, Vector3 position, Quaternion rotation, Transform& parent) {
  return Forward(target, position, rotation, parent);
}
// Argument order picks the MPool overload: a parent before the position means local placement, a
// parent after the rotation means the pool receives position and parent together.
Transform* Pool::Spawn(const TemplatePtr& target, Transform& parent, Vector3 localPosition, Quaternion localRotation) {
  return Forward(target, parent, localPosition, localRotation);
}
Transform* Pool::Spawn(std::string_view target, Transform& parent, Vector3 localPosition, Quaternion localRotation) {
  return Forward(target, parent, localPosition, localRotation);
}

// Without a manager the target is left as it is, still in the scene.
void Pool::Despawn(Engine::SceneObject& target) {
  if (auto* manager = Manager()) manager->Despawn(target);
}
void Pool::Despawn(Engine::Component& target) {
  if (auto* manager = Manager()) manager->Despawn(target);
}

}  // namespace Kestrine::Common::Modules::Pool
