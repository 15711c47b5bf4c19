/*
 * Validates descriptors and numbers the textures made from them. The size overload fills in a
 * default descriptor and goes through the same checks.
 */
#include "engine/graphics/RenderTexture.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Application.h"

namespace Engine {
namespace {
// Held through Application's Static, so the numbering belongs to the current application.
struct RenderTextureIds {
  int next = 1;
};
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(glm::ivec2 size) {
  RenderTextureDescriptor descriptor;
  descriptor.size = size;
  return Create(std::move(descriptor));
}

std::shared_ptr<RenderTexture> RenderTexture::Create(RenderTextureDescriptor descriptor) {
  const int depth = descriptor.depthBufferBits, samples = descriptor.antiAliasing;
  if (depth != 0 && depth != 16 && depth != 24)
    throw std::invalid_argument("a render texture's depth buffer has 0, 16 or 24 bits, not " + std::to_string(depth));
  if (samples != 1 && samples != 2 && samples != 4 && samples != 8)
    throw std::invalid_argument("a render texture's anti-aliasing is 1, 2, 4 or 8 samples, not " +
                                std::to_string(samples));
  // Sizes are raised, not rejected: 0 x 512 becomes 1 x 512.
  descriptor.size = glm::max(descriptor.size, glm::ivec2(1, 1));
  // Taken after the checks, so a rejected descriptor uses up no id.
  const int id = Application::Current().Static<RenderTextureIds>().next++;
  return std::make_shared<RenderTexture>(id, std::move(descriptor));
}

}  // namespace Engine
