/*
 * Pointer events only set the pressed and hovered flags; the frame update turns these flags and
 * the interactable checks into a wanted colour and moves the graphic's tint towards it over the
 * fade duration. Enabling and disabling skip the fade: both clear the flags and set the tint at
 * once.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine {
namespace {
Color Mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
}  // namespace

void Selectable::Describe(TypeBuilder<Selectable>& type) {
  type.Field("interactable", &Selectable::_interactable)
      .Field("colors", &Selectable::_colors)
      .Field("targetGraphic", &Selectable::_target);
}

bool Selectable::IsInteractable() const {
  return _interactable && IsActiveAndEnabled() && CanvasGroup::InteractableAt(Owner());
}

Graphic* Selectable::TargetGraphic() const {
  // An unset target falls back to a graphic on the same object, which may be missing too, so
  // callers check for null.
  if (auto* target = _target.TryGet()) return target;
  return Owner().GetComponent<Graphic>();
}

Color Selectable::StateColor() const {
  // The first match wins: disabled hides a press, and a press hides hovering.
  Color c = !IsInteractable() ? _colors.disabled
            : _pressed        ? _colors.pressed
            : _hovered        ? _colors.highlighted
                              : _colors.normal;
  const float m = _colors.colorMultiplier;
  // A channel of 0.8 with a multiplier of 1.5 gives 1.2 and is cut to 1.
  return {std::min(1.0f, c.r * m), std::min(1.0f, c.g * m), std::min(1.0f, c.b * m), std::min(1.0f, c.a * m)};
}

void Selectable::OnPointerDown(PointerEventData&) { _pressed = IsInteractable(); }
void Selectable::OnPointerUp(PointerEventData&) { _pressed = false; }
void Selectable::OnPointerEnter(PointerEventData&) { _hovered = true; }
void Selectable::OnPointerExit(PointerEventData&) { _hovered = false; }

void Selectable::WhenEnabled() {
  _pressed = _hovered = false;
  _to = StateColor();
  // Counts the fade as finished, so the next frame does not blend from an old start colour.
  _fadeElapsed = _colors.fadeDuration;
  if (auto* graphic = TargetGraphic()) graphic->SetTint(_to);
}

void Selectable::WhenDisabled() {
  _pressed = _hovered = false;
  if (auto* graphic = TargetGraphic()) graphic->SetTint({1, 1, 1, 1});
}

void Selectable::EveryFrame() {
  auto* graphic = TargetGraphic();
  if (!graphic) return;
  const Color wanted = StateColor();
  if (!(wanted == _to)) {
    // Starting from the tint on screen keeps an interrupted fade from jumping.
    _from = graphic->Tint();
    _to = wanted;
    _fadeElapsed = 0;
  }
  _fadeElapsed += static_cast<float>(Application::Current().GetTime().UnscaledDeltaTime());
  // A duration of zero or less jumps straight to the end and avoids the division.
  const float t = _colors.fadeDuration <= 0 ? 1 : std::clamp(_fadeElapsed / _colors.fadeDuration, 0.0f, 1.0f);
  graphic->SetTint(Mix(_from, _to, t));
}

}  // namespace Engine
