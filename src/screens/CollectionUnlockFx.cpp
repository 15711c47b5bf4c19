/*
 * Runs a single tween from 0 to 1 that scales, turns and fades the object, then destroys it.
 */
#include "screens/CollectionUnlockFx.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"

namespace Zelmora::Tarnwick::Gui {

void CollectionUnlockFx::Describe(Engine::TypeBuilder<CollectionUnlockFx>& type) {
  type.Field("duration", &CollectionUnlockFx::duration)
      .Field("startScale", &CollectionUnlockFx::startScale)
      .Field("endScale", &CollectionUnlockFx::endScale)
      .Field("turn", &CollectionUnlockFx::turn);
}

void CollectionUnlockFx::WhenStarted() {
  auto& object = Owner();
  auto* graphic = GetComponent<Engine::Graphic>();
  const float from = startScale, to = endScale, degrees = turn;
  // With the default values, t = 0.5 gives a scale of 0.5 + 1.1 * 0.5 = 1.05, a turn of 45 degrees
  // and an alpha of 0.5. Without a graphic only the fade is dropped.
  Engine::Tweens::Value(*this, 0, 1, duration, [&object, graphic, from, to, degrees](float t) {
    const float scale = from + (to - from) * t;
    object.GetTransform().SetLocalScale({scale, scale, 1});
    object.GetTransform().SetLocalEulerAngles({0, 0, degrees * t});
    if (graphic) graphic->SetColor(graphic->GetColor().WithAlpha(1 - t));
  }).OnComplete([&object] { object.Destroy(); });
}

}  // namespace Zelmora::Tarnwick::Gui
