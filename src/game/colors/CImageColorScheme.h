#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/colors/CColorScheme.h"

namespace Zelmora::Tarnwick::Components {

/// A UI image that takes the colour of its scheme entry.
class CImageColorScheme final : public CColorScheme {
 public:
  Engine::Image* TargetImage() const { return _targetImage.TryGet(); }
  void SetTargetImage(Engine::Image* target) { _targetImage = Engine::Ref<Engine::Image>(target); }

  static void Describe(Engine::TypeBuilder<CImageColorScheme>& type) {
    type.Base<CColorScheme>().Field("_targetImage", &CImageColorScheme::_targetImage);
  }

 private:
  Engine::Ref<Engine::Image> _targetImage;
};

}  // namespace Zelmora::Tarnwick::Components
