#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// Clips the object's children to its rectangle (its bounds on the screen), for drawing and for touches.
template <class T>
class TypeBuilder;

class Mask final : public Component {
 public:
  static void Describe(TypeBuilder<Mask>& type);
  /// Whether the graphic on the mask's own object is drawn.
  bool ShowMaskGraphic() const { return _showMaskGraphic; }
  bool Enabled() const { return _enabled; }
  bool HasEnabledSwitch() const override { return true; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }

 private:
  bool _showMaskGraphic = true;
  bool _enabled = true;
};

}  // namespace Engine
