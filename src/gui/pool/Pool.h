#pragma once
// One template's stack of inactive copies, so that views are reused instead of created and destroyed. A pool lives
// in a shared_ptr (ObjectPoolRegistry::GetPool, or Pool::Create) so that its copies can find it again.
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace Engine {
class Transform;
}

namespace Zelmora::Gui::GuiPool {

class Pool : public std::enable_shared_from_this<Pool> {
 public:
  /// Free copies wait under `parent`.
  static std::shared_ptr<Pool> Create(Engine::SceneObject& prefab, Engine::SceneObject& parent);
  Pool(Engine::SceneObject& prefab, Engine::SceneObject& parent);

  /// A free copy, or a new one when none is free; active.
  Engine::SceneObject& Spawn();
  /// Spawn, attached to `parent` at the identity placement; with saveOffsets it takes the template's rectangle
  /// offsets. The copy's component of type T, or nullptr.
  template <class T>
  T* SpawnInParent(Engine::SceneObject& parent, bool saveOffests) {
    auto& copy = Spawn();
    PlaceInParent(copy, parent, saveOffests);
    return copy.GetComponent<T>();
  }
  /// Takes a copy that this pool handed out back; any other object is refused in the log.
  void Unspawn(Engine::SceneObject& go);
  void Allocate(int count);

  int FreeCount() const { return static_cast<int>(_freeObjects.size()); }
  bool IsSpawned(const Engine::SceneObject& go) const { return _spawnedObjects.contains(&go); }

 private:
  void PlaceInParent(Engine::SceneObject& copy, Engine::SceneObject& parent, bool saveOffsets);
  static void ResetPlacement(Engine::SceneObject& object);

  Engine::Ref<Engine::SceneObject> _template;
  Engine::Ref<Engine::SceneObject> _parent;
  std::vector<Engine::Ref<Engine::SceneObject>> _freeObjects;
  std::unordered_set<const Engine::SceneObject*> _spawnedObjects;
};

}  // namespace Zelmora::Gui::GuiPool
