#pragma once
#include "engine/core/Component.h"

namespace Engine {

/// What sprites and meshes share: a switch and the order among blended items (lower first, so further back).
template <class T>
class TypeBuilder;

class Renderer : public Component {
 public:
  static void Describe(TypeBuilder<Renderer>& type);
  bool Enabled() const { return _enabled; }
  bool HasEnabledSwitch() const override { return true; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }
  int SortingOrder() const { return _sortingOrder; }
  void SetSortingOrder(int order) { _sortingOrder = order; }

 private:
  bool _enabled = true;
  int _sortingOrder = 0;
};

}  // namespace Engine
