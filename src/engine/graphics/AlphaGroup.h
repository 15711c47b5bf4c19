#pragma once
#include "engine/core/Component.h"
#include "engine/tween/AlphaTarget.h"

namespace Engine {

/// Fades an object that has no sprite of its own, together with everything below it: every sprite's and mesh's drawn
/// alpha is multiplied by the alphas of the groups and sprites on its object and above it.
template <class T>
class TypeBuilder;

class AlphaGroup final : public Component, public AlphaTarget {
 public:
  static void Describe(TypeBuilder<AlphaGroup>& type);
  float Alpha() const override { return _alpha; }
  void SetAlpha(float alpha) override { _alpha = alpha; }

 private:
  float _alpha = 1;
};

}  // namespace Engine
