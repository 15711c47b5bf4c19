#pragma once
// Settings for a whole subtree: its alpha multiplies down the tree, and it can make the subtree non-interactable or
// let touches through. A group with ignoreParentGroups stops the groups above it from counting.
#include "engine/core/Component.h"
#include "engine/tween/AlphaTarget.h"

namespace Engine {

class SceneObject;

template <class T>
class TypeBuilder;

class CanvasGroup final : public Component, public AlphaTarget {
 public:
  static void Describe(TypeBuilder<CanvasGroup>& type);
  float Alpha() const override { return _alpha; }
  void SetAlpha(float alpha) override { _alpha = alpha < 0 ? 0 : alpha > 1 ? 1 : alpha; }
  bool CoversSubtree() const override { return true; }
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool value) { _interactable = value; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
  bool IgnoreParentGroups() const { return _ignoreParentGroups; }

  /// The product of the groups' alphas over the object and above it.
  static float AlphaAt(const SceneObject& object);
  static bool InteractableAt(const SceneObject& object);
  static bool BlocksRaycastsAt(const SceneObject& object);

 private:
  float _alpha = 1;
  bool _interactable = true, _blocksRaycasts = true, _ignoreParentGroups = false;
};

}  // namespace Engine
