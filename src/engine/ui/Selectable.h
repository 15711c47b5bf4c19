#pragma once
// A control that tints its target graphic by state (normal, highlighted under a finger, pressed, disabled) and can
// be made non-interactable, by itself or by a canvas group above it.
#include "engine/core/Behaviour.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandlers.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Selectable : public Behaviour,
                   public PointerDownHandler,
                   public PointerUpHandler,
                   public PointerEnterHandler,
                   public PointerExitHandler {
 public:
  static void Describe(TypeBuilder<Selectable>& type);

  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  /// Interactable, enabled, and no canvas group above forbids it.
  bool IsInteractable() const;
  void SetColors(ColorBlock colors) { _colors = colors; }
  /// The graphic to tint; the object's own when not set.
  Graphic* TargetGraphic() const;

  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;
  void EveryFrame() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  Color StateColor() const;
  bool _interactable = true;
  bool _pressed = false, _hovered = false;
  ColorBlock _colors;
  Ref<Graphic> _target;
  Color _from{1, 1, 1, 1}, _to{1, 1, 1, 1};
  float _fadeElapsed = 0;
};

}  // namespace Engine
