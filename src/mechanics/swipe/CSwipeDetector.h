#pragma once
#include <string>
#include <vector>

#include "ecs/entities/Entity.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/reactive/ReactiveProperty.h"

namespace Zelmora::Tarnwick::Scripts::Components {

/// A sequence of swipes; each right one flies its picture away.
class CSwipeDetector final : public Skarnel::Core::EntityComponent<CSwipeDetector> {
 public:
  /// Answers done.
  Engine::ReactiveProperty<int> Index{0};
  /// A picture is flying; swipes meanwhile are ignored.
  Engine::ReactiveProperty<bool> IsFlying{false};

  const std::vector<std::string>& GetAnswers() const { return _answers; }
  const std::vector<Engine::Ref<Engine::SpriteRenderer>>& GetSprites() const { return _sprites; }

  static void Describe(Engine::TypeBuilder<CSwipeDetector>& type) {
    type.Field("_answers", &CSwipeDetector::_answers).Field("_sprites", &CSwipeDetector::_sprites);
  }

 private:
  /// "Left", "Right", "Up" or "Down", in order.
  std::vector<std::string> _answers;
  /// The picture that flies away for each answer.
  std::vector<Engine::Ref<Engine::SpriteRenderer>> _sprites;
};

}  // namespace Zelmora::Tarnwick::Scripts::Components
