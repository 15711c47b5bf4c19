/*
 * Passes spawns on to the spawn pool and returns the transform of the copy instead of the copy
 * itself. A parent given last goes to the pool together with the position; a parent given second
 * is attached here afterwards, through PlaceLocally. ManagerInitialization checks the pool
 * beforehand, since the other methods use it without a check.
 */
#include "foundation/modules/pool/MPool.h"

namespace Kestrine::Common::Modules::Pool {

using Engine::Quaternion;
using Engine::Transform;
using Engine::Vector3;

// A missing pool is reported through the log and AbortRegistration, not through the returned task.
Engine::Task<> MPool::ManagerInitialization() {
  if (!_pool) {
    LogError("Spawn pool is not set!");
    LogError("Initialization failed!");
    AbortRegistration();
  }
  return Engine::CompletedTask();
}

Transform& MPool::Spawn(const TemplatePtr& target) { return ThePool().Spawn(target).GetTransform(); }
Transform& MPool::Spawn(std::string_view target) { return ThePool().Spawn(target).GetTransform(); }

Transform& MPool::Spawn(const TemplatePtr& target, Vector3 position, Quaternion rotation) {
  return ThePool().Spawn(target, position, rotation).GetTransform();
}
Transform& MPool::Spawn(std::string_view target, Vector3 position, Quaternion rotation) {
  return ThePool().Spawn(target, position, rotation).GetTransform();
}

Transform& MPool::Spawn(const TemplatePtr& target, Vector3 position, Quaternion rotation, Transform& parent) {
  return ThePool().Spawn(target, position, rotation, &parent.Owner()).GetTransform();
}
Transform& MPool::Spawn(std::string_view target, Vector3 position, Quaternion rotation, Transform& parent) {
  return ThePool().Spawn(target, position, rotation, &parent.Owner()).GetTransform();
}

Transform& MPool::Spawn(const TemplatePtr& target, Transform& parent, Vector3 localPosition, Quaternion localRotation) {
  return PlaceLocally(ThePool().Spawn(target), parent, localPosition, localRotation);
}
Transform& MPool::Spawn(std::string_view target, Transform& parent, Vector3 localPosition, Quaternion localRotation) {
  return PlaceLocally(ThePool().Spawn(target), parent, localPosition, localRotation);
}

Transform& MPool::PlaceLocally(Engine::SceneObject& copy, Transform& parent, Vector3 localPosition,
                               Quaternion localRotation) {
  // Attaching must come first, because keeping the world placement recomputes the local one. Under
  // an unrotated, unscaled parent at x = 10, a local x of 2 set afterwards puts the copy at world
  // x = 12; set before, on an unparented copy, it would become -8.
  copy.SetParent(&parent.Owner(), true);
  auto& transform = copy.GetTransform();
  transform.SetLocalPosition(localPosition);
  transform.SetLocalRotation(localRotation);
  return transform;
}

void MPool::Despawn(Engine::SceneObject& target) {
  auto& pool = ThePool();
  // Moved first, so that the returned copy no longer hangs under the object it was used on.
  target.SetParent(&pool.Owner(), true);
  pool.Despawn(target);
}

}  // namespace Kestrine::Common::Modules::Pool
