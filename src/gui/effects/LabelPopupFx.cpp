/*
 * Chains a scale-up tween, a waiting routine and a scale-down tween, each started by the end of
 * the one before. The final deactivation closes the circle, because the next activation runs
 * WhenEnabled again.
 */
#include "gui/effects/LabelPopupFx.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/TimeSpanExtension.h"

namespace Kestrine::Common::Modules::UI {

using Engine::Vector3;

void LabelPopupFx::Describe(Engine::TypeBuilder<LabelPopupFx>& type) {
  type.Field("animationTime", &LabelPopupFx::animationTime)
      .Field("showDuration", &LabelPopupFx::showDuration)
      .Field("startScale", &LabelPopupFx::startScale);
}

void LabelPopupFx::WhenEnabled() {
  // Every enable starts over, also one that comes while an earlier pop-in still runs.
  Engine::Tweens::Kill(Owner(), false);
  // An earlier pop-out may have left the scale at zero, so the start is set explicitly.
  Owner().GetTransform().SetLocalScale(Vector3(startScale));
  Engine::Ref<LabelPopupFx> self(this);
  Engine::Tweens::ScaleTo(Owner(), Vector3(1), animationTime).SetEase(Engine::Ease::OutBack).OnComplete([self] {
    // The label may be gone or disabled when the tween ends, so both are checked before a routine
    // is started.
    if (self && self->IsActiveAndEnabled()) self->StartRoutine(self->StayAndPopOut(self->showDuration));
  });
}

Engine::Task<> LabelPopupFx::StayAndPopOut(double stay) {
  co_await Extensions::TimeSpanExtension::GetAwaiter(Foundation::TimeSpan(stay));
  Engine::Ref<Engine::SceneObject> object(&Owner());
  // The callback holds a reference to the object and checks it, since the object may be destroyed
  // during the tween.
  Engine::Tweens::ScaleTo(Owner(), Vector3(0), animationTime).SetEase(Engine::Ease::InBack).OnComplete([object] {
    if (object) object->SetActive(false);
  });
}

}  // namespace Kestrine::Common::Modules::UI
