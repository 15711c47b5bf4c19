#pragma once
// A second root canvas with a persistent and a temporary container.
#include "engine/core/Ref.h"
#include "gui/canvases/CanvasBase.h"

namespace Zelmora::Gui::Canvases {

class DynamicCanvas final : public CanvasBase {
 public:
  static void Describe(Engine::TypeBuilder<DynamicCanvas>& type);
  static DynamicCanvas* Instance();

  void WhenCreated() override;
  void WhenDestroyed() override;

  Engine::RectTransform* PersistentContainer() const { return _persistentContainer.TryGet(); }
  Engine::RectTransform* TemporaryContainer() const { return _temporaryContainer.TryGet(); }
  Engine::Vector2 Resolution();
  /// Switches the canvas of every active direct child, from the last to the first.
  void SetCanvasesEnabled(bool enabled);

 private:
  Engine::Ref<Engine::RectTransform> _persistentContainer;
  Engine::Ref<Engine::RectTransform> _temporaryContainer;
};

}  // namespace Zelmora::Gui::Canvases
