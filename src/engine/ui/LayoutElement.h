#pragma once
// Overrides the sizes a layout group reads from an element: minimum, preferred and flexible (a weight for the space
// left over), each per axis; a negative value leaves the element's own. With ignoreLayout the group leaves it alone.
#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

class LayoutElement final : public Behaviour {
 public:
  static void Describe(TypeBuilder<LayoutElement>& type);

  bool IgnoreLayout() const { return _ignoreLayout; }
  void SetIgnoreLayout(bool ignore) { _ignoreLayout = ignore, MarkParent(); }
  void SetMinWidth(float value) { _minWidth = value, MarkParent(); }
  void SetPreferredWidth(float value) { _preferredWidth = value, MarkParent(); }
  void SetFlexibleWidth(float value) { _flexibleWidth = value, MarkParent(); }
  void SetMinHeight(float value) { _minHeight = value, MarkParent(); }

  float Min(int axis) const { return axis == 0 ? _minWidth : _minHeight; }
  float Preferred(int axis) const { return axis == 0 ? _preferredWidth : _preferredHeight; }
  float Flexible(int axis) const { return axis == 0 ? _flexibleWidth : _flexibleHeight; }

  void WhenEnabled() override { MarkParent(); }
  void WhenDisabled() override { MarkParent(); }

 private:
  void MarkParent();
  bool _ignoreLayout = false;
  float _minWidth = -1, _minHeight = -1, _preferredWidth = -1, _preferredHeight = -1;
  float _flexibleWidth = -1, _flexibleHeight = -1;
};

}  // namespace Engine
