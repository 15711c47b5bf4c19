#pragma once
#include <memory>

#include "engine/assets/AssetReference.h"
#include "engine/core/Behaviour.h"
#include "engine/graphics/ShaderVariantCollection.h"
#include "engine/reactive/Disposable.h"
#include "game/quality/CShadersWarmUpHelper.h"

namespace Zelmora::GameGraphics {

/// Builds the game's shader variants once, when it is first enabled, so that no frame of play stalls on building
/// one; CShadersWarmUpHelper asks for the same at any time.
class MShadersWarmUpHelper final : public Engine::Behaviour {
 public:
  Engine::AssetReference<Engine::ShaderVariantCollection> Shaders;

  void WhenEnabled() override;
  void WhenDisabled() override { _lifetimeDisposables.Clear(); }

  static void Describe(Engine::TypeBuilder<MShadersWarmUpHelper>& type);

 private:
  void WarmUp();

  Engine::CompositeDisposable _lifetimeDisposables;
  std::shared_ptr<CShadersWarmUpHelper> _contract;
};

}  // namespace Zelmora::GameGraphics
