/*
 * Shrinks each active element and tweens it back to its own scale. StartFx first lets CancelFx
 * finish what is running, because the scale it reads must be the resting one and not one from
 * mid-tween.
 */
#include "gui/effects/UIWindowPopupFx.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"

namespace Kestrine::Common::Modules::UI {

using Engine::Vector3;

void UIWindowPopupFx::Describe(Engine::TypeBuilder<UIWindowPopupFx>& type) {
  type.Field("animationTime", &UIWindowPopupFx::animationTime)
      .Field("delayBetweenElements", &UIWindowPopupFx::delayBetweenElements)
      .Field("startScale", &UIWindowPopupFx::startScale)
      .Field("elements", &UIWindowPopupFx::elements)
      .Method("StartFx", &UIWindowPopupFx::StartFx)
      .Method("CancelFx", &UIWindowPopupFx::CancelFx);
}

void UIWindowPopupFx::StartFx() {
  CancelFx();  // an earlier pop-in ends at its target scale, so that scale is the one read below
  _time = animationTime;
  Engine::Ref<UIWindowPopupFx> self(this);
  for (auto& element : elements) {
    if (!element || !element->ActiveInHierarchy()) continue;
    auto& transform = element->GetTransform();
    const Vector3 targetScale = transform.LocalScale();
    // startScale is a factor, not a size: with the default 0.3 an element resting at 2 starts at
    // 0.6.
    transform.SetLocalScale(startScale * targetScale);
    Engine::Ref<Engine::SceneObject> object = element;
    Engine::Tweens::ScaleTo(*element, targetScale, _time)
        .SetEase(Engine::Ease::OutBack)
        .OnComplete([self, object, targetScale] {
          if (object) object->GetTransform().SetLocalScale(targetScale);
          if (self) self->EffectEnded.OnNext(Engine::Unit{});
        });
    // With the defaults, three active elements last 0.5, 0.7 and 0.9 seconds. A skipped element
    // adds no time.
    _time += delayBetweenElements;
  }
}

void UIWindowPopupFx::CancelFx() {
  for (auto& element : elements)
    if (element) Engine::Tweens::Kill(*element, true);
}

}  // namespace Kestrine::Common::Modules::UI
