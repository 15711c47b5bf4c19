#pragma once
#include <vector>

#include "ecs/entities/Entity.h"
#include "engine/assets/ArtReference.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// A hold button with its row of lights, lit one a second while a finger stays on it.
class CHoldTimer final : public Skarnel::Core::EntityComponent<CHoldTimer> {
 public:
  /// Lights lit so far.
  Engine::ReactiveProperty<int> Index{0};
  /// A hold is in progress, its unlighting included.
  Engine::ReactiveProperty<bool> IsHold{false};

  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& GetSprites() const { return _sprites; }
  Engine::SpriteRenderer* GetHoldFinger() const { return _holdFinger.TryGet(); }
  const Engine::ArtReference& GetActiveSprite() const { return _active; }
  const Engine::ArtReference& GetInactiveSprite() const { return _inactive; }
  const Engine::ArtReference& GetHoldFingerActive() const { return _holdFingerActive; }
  const Engine::ArtReference& GetHoldFingerInactive() const { return _holdFingerInactive; }

  static void Describe(Engine::TypeBuilder<CHoldTimer>& type) {
    type.Field("_sprites", &CHoldTimer::_sprites)
        .Field("_holdFinger", &CHoldTimer::_holdFinger)
        .Field("_active", &CHoldTimer::_active)
        .Field("_inactive", &CHoldTimer::_inactive)
        .Field("_holdFingerActive", &CHoldTimer::_holdFingerActive)
        .Field("_holdFingerInactive", &CHoldTimer::_holdFingerInactive);
  }

 private:
  /// The lights, in lighting order.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
  Engine::Ref<Engine::SpriteRenderer> _holdFinger;
  Engine::ArtReference _active, _inactive, _holdFingerActive, _holdFingerInactive;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
