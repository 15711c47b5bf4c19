#pragma once
// Takes a controller's instance from the pool "GuiPool" by its short class name.
#include "gui/manager/GuiType.h"

namespace Engine {
class SceneObject;
class SpawnPool;
}  // namespace Engine

namespace Zelmora::Gui {

class GuiFactory {
 public:
  GuiFactory();
  virtual ~GuiFactory() = default;

  template <class T>
  Engine::SceneObject* CreateGuiObject() {
    return CreateGuiObject(GuiType::Of<T>());
  }
  /// The active instance, or nullptr (logged) when the pool yields none.
  virtual Engine::SceneObject* CreateGuiObject(const GuiType& type);
  virtual Engine::SceneObject* CreateModalObject();

 private:
  Engine::SpawnPool* _templatePool = nullptr;
};

}  // namespace Zelmora::Gui
