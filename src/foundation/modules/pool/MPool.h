#pragma once
// One named spawn pool behind a manager: copies of templates are taken from it and given back. The manager registers
// only when its pool is set.
#include <memory>
#include <string_view>

#include "engine/assets/SpawnPool.h"
#include "engine/assets/Template.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Transform.h"
#include "foundation/managers/Manager.h"

namespace Kestrine::Common::Modules::Pool {

class MPool final : public ManagersCore::Manager<MPool> {
 public:
  using TemplatePtr = std::shared_ptr<const Engine::Template>;

  Engine::SpawnPool* SpawnPool() const { return _pool.TryGet(); }
  void SetSpawnPool(Engine::SpawnPool* pool) { _pool = pool; }

  // A template is given as itself or by its name in the pool. Each returns the transform of the active copy.
  Engine::Transform& Spawn(const TemplatePtr& target);
  Engine::Transform& Spawn(std::string_view target);
  Engine::Transform& Spawn(const TemplatePtr& target, Engine::Vector3 position, Engine::Quaternion rotation);
  Engine::Transform& Spawn(std::string_view target, Engine::Vector3 position, Engine::Quaternion rotation);
  Engine::Transform& Spawn(const TemplatePtr& target, Engine::Vector3 position, Engine::Quaternion rotation,
                           Engine::Transform& parent);
  Engine::Transform& Spawn(std::string_view target, Engine::Vector3 position, Engine::Quaternion rotation,
                           Engine::Transform& parent);
  /// Spawns, attaches the copy to `parent` keeping its world placement, then sets its local placement.
  Engine::Transform& Spawn(const TemplatePtr& target, Engine::Transform& parent, Engine::Vector3 localPosition,
                           Engine::Quaternion localRotation);
  Engine::Transform& Spawn(std::string_view target, Engine::Transform& parent, Engine::Vector3 localPosition,
                           Engine::Quaternion localRotation);

  /// Attaches the copy to the pool's own object, then gives it back to the pool.
  void Despawn(Engine::SceneObject& target);
  void Despawn(Engine::Component& target) { Despawn(target.Owner()); }

  static void Describe(Engine::TypeBuilder<MPool>& type) { type.Field("_pool", &MPool::_pool); }

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  Engine::SpawnPool& ThePool() const { return _pool.Get(); }
  static Engine::Transform& PlaceLocally(Engine::SceneObject& copy, Engine::Transform& parent,
                                         Engine::Vector3 localPosition, Engine::Quaternion localRotation);

  Engine::Ref<Engine::SpawnPool> _pool;
};

}  // namespace Kestrine::Common::Modules::Pool
