#pragma once
// Destroys its object once the object's particle effect has finished.
#include "engine/animation/ParticleEffect.h"
#include "engine/core/Behaviour.h"

namespace Kestrine::Common::Misc {

class DestroyAfterPlay final : public Engine::Behaviour {
 public:
  void WhenStarted() override;
  void EveryFrame() override;

 private:
  Engine::Ref<Engine::ParticleEffect> _ps;
};

}  // namespace Kestrine::Common::Misc
