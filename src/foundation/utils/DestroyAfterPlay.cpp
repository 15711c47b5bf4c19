/*
 * Looks the particle effect up once at the start, then polls it every frame; without an effect the
 * object stays.
 */
#include "foundation/utils/DestroyAfterPlay.h"

#include "engine/core/SceneObject.h"

namespace Kestrine::Common::Misc {

void DestroyAfterPlay::WhenStarted() { _ps = Owner().GetComponent<Engine::ParticleEffect>(); }

void DestroyAfterPlay::EveryFrame() {
  if (_ps && !_ps->IsAlive() && !Owner().IsDestroyed()) Owner().Destroy();
}

}  // namespace Kestrine::Common::Misc
