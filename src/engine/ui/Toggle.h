#pragma once
// An on/off control: a click flips it, and its graphic (a check mark) shows while it is on.
#include "engine/reactive/Subject.h"
#include "engine/ui/Selectable.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return _isOn; }
  /// Sets the value and tells the watchers when it changed.
  void SetIsOn(bool on);
  /// The same without telling the watchers.
  void SetIsOnWithoutNotify(bool on);
  /// The current value at once on subscribing, then every change.
  Observable<bool> OnValueChanged();

  Graphic* CheckGraphic() const { return _graphic.TryGet(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;
  void WhenCreated() override;
  void WhenEnabled() override;

 private:
  void Apply(bool on, bool notify);
  void ShowGraphic();

  bool _isOn = false;
  Subject<bool> _changes;
  Ref<Graphic> _graphic;
};

}  // namespace Engine
