/*
 * Both tweens run a plain value from 0 to 1 and blend the anchored position from a start caught on
 * the first step.
 */
#include "gui/effects/UiTweens.h"

#include <memory>
#include <optional>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace Zelmora::Gui::Effects {

using Engine::Vector2;

Engine::Tween AnchoredTo(Engine::RectTransform& rect, Vector2 to, double seconds) {
  // Shared, so that copies of the callback see one start; empty means not stepped yet.
  auto start = std::make_shared<std::optional<Vector2>>();
  return Engine::Tweens::Value(rect, 0, 1, seconds, [&rect, start, to](float t) {
    if (!*start) *start = rect.AnchoredPosition();
    rect.SetAnchoredPosition(**start + (to - **start) * t);
  });
}

Engine::Tween AnchoredAxisTo(Engine::RectTransform& rect, int axis, float to, double seconds) {
  auto start = std::make_shared<std::optional<float>>();
  return Engine::Tweens::Value(rect, 0, 1, seconds, [&rect, start, axis, to](float t) {
    // Read anew at each step, so the other coordinate keeps whatever something else gives it
    // meanwhile.
    Vector2 position = rect.AnchoredPosition();
    if (!*start) *start = position[axis];
    position[axis] = **start + (to - **start) * t;
    rect.SetAnchoredPosition(position);
  });
}

}  // namespace Zelmora::Gui::Effects
