#pragma once
#include "engine/core/Ref.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/colors/CColorScheme.h"

namespace Zelmora::Tarnwick::Components {

/// A lit mesh (a wall, a floor) that takes the materials of its scheme entry.
class CRendererColorScheme final : public CColorScheme {
 public:
  Engine::MeshRenderer* TargetRenderer() const { return _targetRenderer.TryGet(); }
  void SetTargetRenderer(Engine::MeshRenderer* target) { _targetRenderer = Engine::Ref<Engine::MeshRenderer>(target); }

  static void Describe(Engine::TypeBuilder<CRendererColorScheme>& type) {
    type.Base<CColorScheme>().Field("_targetRenderer", &CRendererColorScheme::_targetRenderer);
  }

 private:
  Engine::Ref<Engine::MeshRenderer> _targetRenderer;
};

}  // namespace Zelmora::Tarnwick::Components
