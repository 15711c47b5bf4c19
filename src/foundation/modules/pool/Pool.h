#pragma once
// Static access to the registered MPool. Without one, each call logs an error and spawns nothing (nullptr) or
// despawns nothing.
//
//   auto* coin = Pool::Spawn("Coin", position, rotation);
//   Pool::Despawn(coin->Owner());
#include "foundation/modules/pool/MPool.h"

namespace Kestrine::Common::Modules::Pool {

class Pool {
 public:
  using TemplatePtr = MPool::TemplatePtr;

  static Engine::Transform* Spawn(const TemplatePtr& target);
  static Engine::Transform* Spawn(std::string_view target);
  static Engine::Transform* Spawn(const TemplatePtr& target, Engine::Vector3 position, Engine::Quaternion rotation);
  static Engine::Transform* Spawn(std::string_view target, Engine::Vector3 position, Engine::Quaternion rotation);
  static Engine::Transform* Spawn(const TemplatePtr& target, Engine::Vector3 position, Engine::Quaternion rotation,
                                  Engine::Transform& parent);
  static Engine::Transform* Spawn(std::string_view target, Engine::Vector3 position, Engine::Quaternion rotation,
                                  Engine::Transform& parent);
  static Engine::Transform* Spawn(const TemplatePtr& target, Engine::Transform& parent, Engine::Vector3 localPosition,
                                  Engine::Quaternion localRotation);
  static Engine::Transform* Spawn(std::string_view target, Engine::Transform& parent, Engine::Vector3 localPosition,
                                  Engine::Quaternion localRotation);
  static void Despawn(Engine::SceneObject& target);
  static void Despawn(Engine::Component& target);

 private:
  /// The registered manager, or nullptr with the error line.
  static MPool* Manager();
  template <class... Args>
  static Engine::Transform* Forward(Args&&... args) {
    auto* manager = Manager();
    return manager ? &manager->Spawn(std::forward<Args>(args)...) : nullptr;
  }
};

}  // namespace Kestrine::Common::Modules::Pool
