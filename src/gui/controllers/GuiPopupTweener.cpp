/*
 * Pops the elements in one after another, from startScale to full size, with a fixed pause between
 * starts.
 */
#include "gui/controllers/GuiPopupTweener.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/async/Wait.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Zelmora::Gui {

void GuiPopupTweener::Describe(Engine::TypeBuilder<GuiPopupTweener>& type) {
  type.Field("animationTime", &GuiPopupTweener::animationTime)
      .Field("delayBetweenElements", &GuiPopupTweener::delayBetweenElements)
      .Field("startScale", &GuiPopupTweener::startScale)
      .Field("elements", &GuiPopupTweener::elements)
      .Field("animationCurve", &GuiPopupTweener::animationCurve);
}

void GuiPopupTweener::CancelTween() {
  for (auto& element : elements)
    if (auto* object = element.TryGet()) Engine::Tweens::Kill(*object, true);
}

Engine::Task<> GuiPopupTweener::StartOpenTween() {
  // A pop-in still running from an earlier call ends at scale one.
  CancelTween();
  // The routine suspends between elements, so it walks a copy that changes to the list cannot
  // disturb.
  auto snapshot = elements;
  // All go to zero first, or later elements would stand at full size until their turn.
  for (auto& element : snapshot)
    if (auto* object = element.TryGet(); object && object->ActiveInHierarchy())
      object->GetTransform().SetLocalScale(Engine::Vector3(0));
  for (auto& element : snapshot) {
    auto* object = element.TryGet();
    // An element gone or inactive by its turn is skipped and uses up no delay.
    if (!object || !object->ActiveInHierarchy()) continue;
    object->GetTransform().SetLocalScale(Engine::Vector3(startScale));
    auto tween = Engine::Tweens::ScaleTo(*object, Engine::Vector3(1), animationTime);
    if (!animationCurve.Keys().empty()) tween.SetEase(animationCurve);
    tween.OnComplete([element] {
      if (auto* done = element.TryGet()) done->GetTransform().SetLocalScale(Engine::Vector3(1));
    });
    // The wait does not cover the tween: with a delay of 0.1 and a time of 0.3, the third element
    // starts at 0.2 and ends at 0.5.
    co_await Engine::Delay(delayBetweenElements);
  }
}

}  // namespace Zelmora::Gui
