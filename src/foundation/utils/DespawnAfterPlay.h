#pragma once
// Hands its object back to the default spawn pool once the object's particle effect has finished.
#include "engine/animation/ParticleEffect.h"
#include "engine/assets/SpawnPool.h"
#include "engine/core/Behaviour.h"

namespace Kestrine::Common::Misc {

class DespawnAfterPlay final : public Engine::Behaviour {
 public:
  static constexpr const char* DefaultPoolName = "Pool";

  void WhenCreated() override;
  void EveryFrame() override;

 private:
  Engine::Ref<Engine::ParticleEffect> _ps;
  Engine::Ref<Engine::SpawnPool> _pool;
};

}  // namespace Kestrine::Common::Misc
