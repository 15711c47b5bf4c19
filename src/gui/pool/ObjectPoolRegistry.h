#pragma once
// The GUI framework's own template pool: one Pool per template, their free copies under the registry's object.
// The registry is made on first use in the active scene and goes with it.
#include <map>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
}

namespace Zelmora::Gui::GuiPool {

class Pool;

class ObjectPoolRegistry final : public Engine::Behaviour {
 public:
  static Engine::SceneObject& Spawn(Engine::SceneObject& prefab);
  /// A pooled copy goes back to its pool; any other object is destroyed.
  static void Unspawn(Engine::SceneObject& go);
  static std::shared_ptr<Pool> GetPool(Engine::SceneObject& prefab);

 private:
  static ObjectPoolRegistry& Instance();
  std::map<const Engine::SceneObject*, std::shared_ptr<Pool>> _pools;
};

}  // namespace Zelmora::Gui::GuiPool
