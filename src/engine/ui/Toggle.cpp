/*
 * Clicks and both setters meet in one private method, which stores the value, updates the check
 * graphic and only then tells subscribers, so they see a finished state.
 */
#include "engine/ui/Toggle.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

void Toggle::Describe(TypeBuilder<Toggle>& type) {
  type.Base<Selectable>().Field("isOn", &Toggle::_isOn).Field("graphic", &Toggle::_graphic);
}

Observable<bool> Toggle::OnValueChanged() {
  Toggle* self = this;
  // The lambda may run after the toggle is gone; the token is tested before the raw pointer is
  // used.
  return Observable<bool>([alive = _changes.AliveToken(), self](Observer<bool> observer) {
    if (alive.expired()) return Disposable();
    observer.Next(self->_isOn);
    return self->_changes.Subscribe(std::move(observer));
  });
}

void Toggle::SetIsOn(bool on) { Apply(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Apply(on, false); }

void Toggle::Apply(bool on, bool notify) {
  const bool changed = _isOn != on;
  _isOn = on;
  ShowGraphic();
  // Setting the value it already has refreshes the graphic but notifies nobody.
  if (changed && notify) _changes.OnNext(on);
}

void Toggle::SetCheckGraphic(Graphic* graphic) {
  _graphic = Ref<Graphic>(graphic);
  ShowGraphic();
}

void Toggle::ShowGraphic() {
  if (auto* graphic = _graphic.TryGet()) graphic->SetEnabled(_isOn);
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!IsInteractable()) return;
  SetIsOn(!_isOn);
}

void Toggle::WhenCreated() { ShowGraphic(); }

void Toggle::WhenEnabled() {
  // The base resets the flags and tint, so it must still be called from this override.
  Selectable::WhenEnabled();
  ShowGraphic();
}

}  // namespace Engine
