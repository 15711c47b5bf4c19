/*
 * Prepares one reward icon: Init finds or adds its canvas group and keeps references to the group
 * and the rectangle.
 */
#include "gui/effects/RewardFX.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Kestrine::Common::UI {

void RewardFX::Describe(Engine::TypeBuilder<RewardFX>&) {}

void RewardFX::Init() {
  auto* group = Owner().GetComponent<Engine::CanvasGroup>();
  if (!group) group = &Owner().AddComponent<Engine::CanvasGroup>();
  // These settings also overwrite those of a group the object already had, so the icon starts
  // invisible either way.
  group->SetAlpha(0);
  group->SetInteractable(false);
  group->SetBlocksRaycasts(false);
  canvasGroup = group;
  rectTransform = Owner().GetComponent<Engine::RectTransform>();
  if (!rectTransform) Engine::Logger::Error("Reward icon \"" + Owner().Name() + "\" needs a RectTransform", &Owner());
}

}  // namespace Kestrine::Common::UI
