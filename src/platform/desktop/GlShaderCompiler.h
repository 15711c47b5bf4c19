#pragma once
// The desktop device's shader warm-up: the renderer builds every variant it has. A collection that names a program
// or variant the renderer does not have is an error in the game's assets, and each such name is logged.
#include "engine/graphics/ShaderVariantCollection.h"

namespace Engine {

class GlRenderer;

class GlShaderCompiler final : public ShaderCompiler {
 public:
  /// The renderer must outlive the compiler's use.
  explicit GlShaderCompiler(GlRenderer& renderer) : _renderer(renderer) {}
  void WarmUp(const ShaderVariantCollection& collection) override;

 private:
  GlRenderer& _renderer;
};

}  // namespace Engine
