#pragma once
// Keeps at most one of its toggles on. Toggles join it through their group field.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {

class Toggle;
template <class T>
class TypeBuilder;

class ToggleGroup final : public Behaviour {
 public:
  static void Describe(TypeBuilder<ToggleGroup>& type);

  /// Whether clicking the toggle that is on may leave none on.
  bool AllowSwitchOff() const { return _allowSwitchOff; }
  void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
  bool AnyTogglesOn() const;
  /// The toggles of the group that are on and active.
  std::vector<Toggle*> ActiveToggles() const;
  void SetAllTogglesOff();

  /// Used by Toggle.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);
  void NotifyToggleOn(Toggle& toggle);

 private:
  std::vector<Ref<Toggle>> _toggles;
  bool _allowSwitchOff = false;
};

}  // namespace Engine
