#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Zelmora::Tarnwick::AppCore {

/// The loading screen: animates its label, loads the game scene, and fades out once the game is initialised.
class AppLoader final : public Engine::Behaviour {
 public:
  void WhenCreated() override;
  void WhenEnabled() override;

  static void Describe(Engine::TypeBuilder<AppLoader>& type) { type.Field("_loadingText", &AppLoader::_loadingText); }

 private:
  Engine::Task<> Load();
  Engine::Task<> AnimateDots();

  Engine::Ref<Engine::Text> _loadingText;
  Engine::Ref<Engine::CanvasGroup> _cg;
};

}  // namespace Zelmora::Tarnwick::AppCore
