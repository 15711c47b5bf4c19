#pragma once
// Placing UI elements by points of the root canvas: an element's pivot in canvas units, and the anchored position
// that puts an element's pivot on a canvas point. The reward flight and the scrollers measure with these.
#include "engine/core/Math.h"

namespace Engine {
class RectTransform;
class SceneObject;
}  // namespace Engine

namespace Zelmora::Gui::Effects {

/// The element's pivot in canvas units.
Engine::Vector2 CanvasPivot(const Engine::RectTransform& rect);
/// Where an object is on the canvas: its rectangle's pivot, or its transform's position when it has no rectangle.
Engine::Vector2 CanvasPosition(const Engine::SceneObject& object);
/// The anchored position that puts `rect`'s pivot on `canvasPoint`.
Engine::Vector2 AnchoredForCanvasPoint(const Engine::RectTransform& rect, Engine::Vector2 canvasPoint);
/// A canvas point in `rect`'s own space (pivot at the origin).
Engine::Vector2 CanvasToLocal(const Engine::RectTransform& rect, Engine::Vector2 canvasPoint);

}  // namespace Zelmora::Gui::Effects
