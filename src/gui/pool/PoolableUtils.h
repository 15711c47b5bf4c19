#pragma once

namespace Engine {
class SceneObject;
}

namespace Zelmora::Gui::GuiPool {

/// Tells every IPoolable component of a copy, inactive ones included, that it was handed out or taken back.
class PoolableUtils {
 public:
  static void NotifySpawn(Engine::SceneObject& root);
  static void NotifyUnspawn(Engine::SceneObject& root);
};

}  // namespace Zelmora::Gui::GuiPool
