#pragma once
#include "ecs/systems/OnComponentSystem.h"
#include "game/camera/MCamera.h"
#include "game/input/MInput.h"
#include "game/round/MGame.h"
#include "mechanics/tap/CColorChanger.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

/// Re-rolls the tapped picture of a matching puzzle and fades the pictures once all match their samples.
class CSColorChanger final : public Skarnel::Core::OnComponentSystem<Components::CColorChanger> {
 protected:
  Engine::Task<> OnSystemEnable() override;
  void OnSystemDisable() override {}
  void OnComponentRegistered(Components::CColorChanger& puzzle) override;
  void OnComponentUnregistered(Components::CColorChanger& puzzle) override;

 private:
  /// A picture to show instead of the one `sprite` shows: drawn from `sprites` among those of another name.
  static Engine::ArtReference SetSprite(const Components::CClickedSprite& sprite,
                                        const std::vector<Engine::ArtReference>& sprites);
  void Tap(Components::CColorChanger& puzzle, Engine::Vector3 at);

  Engine::Ref<AppManagers::MInput> _input;
  Engine::Ref<AppManagers::MCamera> _camera;
  Engine::Ref<AppManagers::MGame> _game;
};

}  // namespace Zelmora::Tarnwick::Scripts::Systems
