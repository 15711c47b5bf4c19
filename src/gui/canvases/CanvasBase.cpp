/*
 * Looks up the canvas components on creation and fits the interface to the screen width at start.
 * The request to survive scene loads is made for a canvas without a parent, after its scaler has
 * been found.
 */
#include "gui/canvases/CanvasBase.h"

#include "engine/graphics/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Zelmora::Gui::Canvases {

namespace {
// The width of the phone screen the layouts were drawn for.
constexpr float DesignWidth = 1080;
}  // namespace

void CanvasBase::WhenCreated() {
  BaseSceneObject::WhenCreated();
  _canvasTransform = Engine::Ref<Engine::RectTransform>(GetComponent<Engine::RectTransform>());
  _canvasScaler = Engine::Ref<Engine::CanvasScaler>(GetComponent<Engine::CanvasScaler>());
  _canvas = Engine::Ref<Engine::Canvas>(GetComponent<Engine::Canvas>());
  if (!_canvasScaler) {
    Utils::ZelmoraLog::LogError("No CanvasScaler found on " + Owner().Name(), &Owner());
    return;
  }
  if (!Owner().Parent()) Owner().KeepAcrossSceneLoads();
}

void CanvasBase::WhenStarted() {
  auto* scaler = _canvasScaler.TryGet();
  // A scaler in another mode keeps its own factor. In ConstantPixelSize a screen 1440 wide gives
  // 1440 / 1080 = 1.33 and one 720 wide gives 0.67.
  if (scaler && scaler->UiScaleMode() == Engine::ScaleMode::ConstantPixelSize)
    scaler->SetScaleFactor(static_cast<float>(Engine::Screen::Width()) / DesignWidth);
}

Engine::Rect CanvasBase::CanvasRect() const {
  auto* rect = _canvasTransform.TryGet();
  return rect ? rect->LocalRect() : Engine::Rect{};
}

Engine::CanvasScaler* CanvasBase::Scaler() {
  // Looks again while the reference is empty, so a call made before WhenCreated can still find the
  // scaler.
  if (!_canvasScaler) _canvasScaler = Engine::Ref<Engine::CanvasScaler>(GetComponent<Engine::CanvasScaler>());
  return _canvasScaler.TryGet();
}

}  // namespace Zelmora::Gui::Canvases
