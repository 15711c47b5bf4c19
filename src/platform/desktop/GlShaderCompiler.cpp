/*
 * Checks the names in a shader-variant collection against the renderer's own table, logs the ones
 * it lacks, then has the renderer warm up.
 */
#include "platform/desktop/GlShaderCompiler.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "platform/desktop/GlRenderer.h"

namespace Engine {

void GlShaderCompiler::WarmUp(const ShaderVariantCollection& collection) {
  const auto& programs = GlRenderer::Programs();
  for (const ShaderVariants& asked : collection.shaders) {
    const auto program = std::find_if(programs.begin(), programs.end(),
                                      [&](const ShaderVariants& known) { return known.shader == asked.shader; });
    // An unknown program is tested first, so the end iterator is never dereferenced.
    for (const std::string& variant : asked.variants)
      if (program == programs.end() ||
          std::find(program->variants.begin(), program->variants.end(), variant) == program->variants.end())
        Logger::Error("the renderer has no shader variant " + asked.shader + "/" + variant);
  }
  // Runs after mismatches too: the collection decides what is logged, not what is built.
  _renderer.WarmUp();
}

}  // namespace Engine
