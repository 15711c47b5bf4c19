#pragma once
#include <vector>

#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// The four zones of a slider puzzle and how many knobs must sit in them at once.
class CSliderChecker final : public Skarnel::Core::EntityComponent<CSliderChecker> {
 public:
  /// Knob entries counted minus exits.
  Engine::ReactiveProperty<int> Index{0};
  Engine::ReactiveCommand<Engine::Ref<Engine::Collider>> OnCollider, OffCollider;

  Engine::Collider* GetColliderOne() const { return _colliderOne.TryGet(); }
  Engine::Collider* GetColliderTwo() const { return _colliderTwo.TryGet(); }
  Engine::Collider* GetColliderThree() const { return _colliderThree.TryGet(); }
  Engine::Collider* GetColliderFour() const { return _colliderFour.TryGet(); }
  int GetCountSlider() const { return _countSlider; }
  bool GetHelp() const { return _isHelp; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& GetSprites() const { return _sprites; }

  static void Describe(Engine::TypeBuilder<CSliderChecker>& type) {
    type.Field("_colliderOne", &CSliderChecker::_colliderOne)
        .Field("_colliderTwo", &CSliderChecker::_colliderTwo)
        .Field("_colliderThree", &CSliderChecker::_colliderThree)
        .Field("_colliderFour", &CSliderChecker::_colliderFour)
        .Field("_countSlider", &CSliderChecker::_countSlider)
        .Field("_isHelp", &CSliderChecker::_isHelp)
        .Field("_sprites", &CSliderChecker::_sprites);
  }

 private:
  Engine::Ref<Engine::Collider> _colliderOne, _colliderTwo, _colliderThree, _colliderFour;
  int _countSlider = 0;
  /// Tint the knobs in zones instead of vibrating.
  bool _isHelp = false;
  /// Markers that fade out when the puzzle is solved.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
