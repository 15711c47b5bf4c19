#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/ArtReference.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics/PointerTarget.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/tween/Tween.h"
#include "mechanics/helpers/SpriteType.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// A tappable picture; its type says whether a tap re-rolls it, enters its digit or turns it.
class CClickedSprite final : public Skarnel::Core::EntityComponent<CClickedSprite>, public Engine::PointerTarget {
 public:
  Engine::ReactiveCommand<Engine::ArtReference> OnChangeSprite;
  Engine::ReactiveCommand<> OnClick;
  /// True while a press that began on this picture's collider is held.
  Engine::ReactiveProperty<bool> IsClick{false};
  Engine::ReactiveCommand<> OnRotate;

  /// The running turn of a Rotate picture: whole quarter turns from upright it is heading to, the angle it shows.
  struct TurnState {
    int quarters = 0;
    float angle = 0;
    Engine::Tween tween;
  } Turn;

  Engine::SpriteRenderer* GetSprite() const { return _sprite.TryGet(); }
  Helpers::SpriteType GetSpriteType() const { return _spriteType; }

  void OnPointerDown(const Engine::Touch&) override { IsClick = true; }
  void OnPointerUp(const Engine::Touch&) override { IsClick = false; }

  static void Describe(Engine::TypeBuilder<CClickedSprite>& type) {
    type.Field("_sprite", &CClickedSprite::_sprite).Field("_spriteType", &CClickedSprite::_spriteType);
  }

 private:
  Engine::Ref<Engine::SpriteRenderer> _sprite;
  Helpers::SpriteType _spriteType = Helpers::SpriteType::Clicked;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
