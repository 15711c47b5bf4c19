/*
 * Folds the settings of nested canvas groups into one value for an object by walking from it up to
 * the root; the queries differ only in how they combine the visited groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/SceneObject.h"

namespace Engine {
namespace {

template <class Visit>
void ForGroups(const SceneObject& object, Visit visit) {
  for (auto* at = &object; at; at = at->Parent())
    for (auto* group : at->GetComponents<CanvasGroup>()) {
      // The group is visited before its flag is tested, so its own settings still count when it
      // cuts off the rest.
      visit(*group);
      if (group->IgnoreParentGroups()) return;
    }
}

}  // namespace

float CanvasGroup::AlphaAt(const SceneObject& object) {
  float alpha = 1;
  ForGroups(object, [&](CanvasGroup& group) { alpha *= group.Alpha(); });
  return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject& object) {
  bool result = true;
  ForGroups(object, [&](CanvasGroup& group) { result = result && group.Interactable(); });
  return result;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject& object) {
  bool result = true;
  ForGroups(object, [&](CanvasGroup& group) { result = result && group.BlocksRaycasts(); });
  return result;
}

}  // namespace Engine
