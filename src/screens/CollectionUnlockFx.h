#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"

namespace Zelmora::Tarnwick::Gui {

/// The burst over a skin that has just unlocked: it grows and fades out, then removes itself.
class CollectionUnlockFx final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<CollectionUnlockFx>& type);
  void WhenStarted() override;

 private:
  float duration = 0.8f;
  float startScale = 0.5f;
  float endScale = 1.6f;
  float turn = 90;  // degrees over the burst
};

}  // namespace Zelmora::Tarnwick::Gui
