#pragma once
// Draws one image grey through its own material.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class Image;
template <class T>
class TypeBuilder;
}  // namespace Engine

class SaturatedSprite final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SaturatedSprite>& type);
  void WhenStarted() override;

  Engine::Ref<Engine::Image> saturatedImage;
};
