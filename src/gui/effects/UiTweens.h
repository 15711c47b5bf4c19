#pragma once
// Tweens of a rectangle's anchored position, which the engine's transform tweens do not move. The start is read
// when the tween first steps, after its delay, as the transform tweens do.
#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace Engine {
class RectTransform;
}

namespace Zelmora::Gui::Effects {

Engine::Tween AnchoredTo(Engine::RectTransform& rect, Engine::Vector2 to, double seconds);
/// One coordinate only (0 x, 1 y).
Engine::Tween AnchoredAxisTo(Engine::RectTransform& rect, int axis, float to, double seconds);

}  // namespace Zelmora::Gui::Effects
