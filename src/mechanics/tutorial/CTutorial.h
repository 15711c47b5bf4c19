#pragma once
#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// The first level's hint picture, shown pulsing a while after the round starts.
class CTutorial final : public Skarnel::Core::EntityComponent<CTutorial> {
 public:
  Engine::SpriteRenderer* GetTutorial() const { return _tutorial.TryGet(); }
  float GetScale() const { return _scale; }
  float GetTime() const { return _time; }

  static void Describe(Engine::TypeBuilder<CTutorial>& type) {
    type.Field("_tutorial", &CTutorial::_tutorial)
        .Field("_scale", &CTutorial::_scale)
        .Field("_time", &CTutorial::_time);
  }

 private:
  Engine::Ref<Engine::SpriteRenderer> _tutorial;
  /// The x and y scale the pulse grows to.
  float _scale = 1.2f;
  /// Seconds of one pulse stroke, and of the fade.
  float _time = 0.5f;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
