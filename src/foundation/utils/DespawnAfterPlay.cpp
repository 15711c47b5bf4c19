#include "foundation/utils/DespawnAfterPlay.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Kestrine::Common::Misc {

void DespawnAfterPlay::WhenCreated() {
  _pool = Engine::SpawnPool::Find(DefaultPoolName);
  _ps = Owner().GetComponent<Engine::ParticleEffect>();
  // Reported once here rather than on every frame that would have nowhere to return the object.
  if (!_pool)
    Engine::Logger::Error(
        std::string("[DespawnAfterPlay]: no spawn pool \"") + DefaultPoolName + "\" for " + Owner().Name(), &Owner());
}

void DespawnAfterPlay::EveryFrame() {
  if (!_ps || _ps->IsAlive() || !_pool) return;
  _pool->Despawn(Owner());
}

}  // namespace Kestrine::Common::Misc
