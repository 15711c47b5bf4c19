#pragma once
// A mesh effect: it changes the items a graphic on the same object produced. The shadow puts a copy of them behind,
// moved by the effect distance (canvas units, y up) and drawn in the effect colour.
#include <vector>

#include "engine/core/Component.h"
#include "engine/graphics/DrawList.h"

namespace Engine {

template <class T>
class TypeBuilder;

class Shadow : public Component {
 public:
  static void Describe(TypeBuilder<Shadow>& type);
  ~Shadow() override = default;
  void SetEffectColor(Color color) { _effectColor = color; }
  Vector2 EffectDistance() const { return _effectDistance; }
  bool Enabled() const { return _enabled; }
  bool HasEnabledSwitch() const override { return true; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }

  /// `items` are in window pixels; `pixelScale` is window pixels per canvas unit.
  virtual void ModifyMesh(std::vector<DrawItem>& items, float pixelScale) const;

 protected:
  /// Copies of `source` moved by `offset` window pixels and coloured with the effect colour.
  std::vector<DrawItem> Copies(const std::vector<DrawItem>& source, Vector2 offset) const;

 private:
  Color _effectColor{0, 0, 0, 0.5f};
  Vector2 _effectDistance{1, -1};
  bool _useGraphicAlpha = true;  // the copy's alpha is multiplied by the graphic's
  bool _enabled = true;
};

}  // namespace Engine
