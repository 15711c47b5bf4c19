#pragma once
// An on/off control: a click flips it, and its graphic (a check mark) shows while it is on. In a group, at most one
// toggle is on; a click on the one that is on turns it off only when the group allows none.
#include "engine/reactive/Subject.h"
#include "engine/ui/Selectable.h"

namespace Engine {

template <class T>
class TypeBuilder;
class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  static void Describe(TypeBuilder<Toggle>& type);

  bool IsOn() const { return _isOn; }
  /// Sets the value and tells the watchers when it changed; in a group, turning it on turns the others off.
  void SetIsOn(bool on);
  /// The same without telling the watchers.
  void SetIsOnWithoutNotify(bool on);
  /// The current value at once on subscribing, then every change.
  Observable<bool> OnValueChanged();

  ToggleGroup* Group() const { return _group.TryGet(); }
  void SetGroup(ToggleGroup* group);
  Graphic* CheckGraphic() const { return _graphic.TryGet(); }
  void SetCheckGraphic(Graphic* graphic);

  void OnPointerClick(PointerEventData& data) override;
  void WhenCreated() override;
  void WhenEnabled() override;
  void WhenDisabled() override;

 private:
  friend class ToggleGroup;
  void Apply(bool on, bool notify);
  void ShowGraphic();

  bool _isOn = false;
  Subject<bool> _changes;
  Ref<Graphic> _graphic;
  Ref<ToggleGroup> _group;
};

}  // namespace Engine
