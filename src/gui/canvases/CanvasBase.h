#pragma once
// A root canvas of the GUI: caches its rectangle, scaler and canvas, and survives scene loads.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasScaler.h"
#include "foundation/scene/BaseSceneObject.h"

namespace Engine {
class Canvas;
class RectTransform;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Canvases {

class CanvasBase : public BaseSceneObject {
 public:
  void WhenCreated() override;
  void WhenStarted() override;
  /// Constant pixel size; nothing calls it.
  virtual Engine::ScaleMode GetUiScaleMode() const { return Engine::ScaleMode::ConstantPixelSize; }

  Engine::RectTransform* CanvasRectTransform() const { return _canvasTransform.TryGet(); }
  Engine::Rect CanvasRect() const;
  Engine::Canvas* CanvasObject() const { return _canvas.TryGet(); }

 protected:
  Engine::CanvasScaler* Scaler();

 private:
  Engine::Ref<Engine::CanvasScaler> _canvasScaler;
  Engine::Ref<Engine::RectTransform> _canvasTransform;
  Engine::Ref<Engine::Canvas> _canvas;
};

}  // namespace Zelmora::Gui::Canvases
