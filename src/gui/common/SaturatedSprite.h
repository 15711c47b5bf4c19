#pragma once
// Draws one image grey through its own material.
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/UiMaterial.h"

namespace Engine {
class Image;
template <class T>
class TypeBuilder;
}  // namespace Engine

class SaturatedSprite final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<SaturatedSprite>& type);
  void WhenStarted() override;
  void WhenDestroyed() override;

  Engine::Ref<Engine::Image> saturatedImage;

 private:
  std::optional<Engine::UiMaterial> _ownMaterial;  // the image's material before it went grey
};
