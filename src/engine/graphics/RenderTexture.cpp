#include "engine/graphics/RenderTexture.h"

#include <algorithm>

#include "engine/core/Application.h"

namespace Engine {
namespace {
struct RenderTextureIds {
  int next = 1;
};
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::Create(glm::ivec2 size) {
  const int id = Application::Current().Static<RenderTextureIds>().next++;
  return std::make_shared<RenderTexture>(id, glm::max(size, glm::ivec2(1, 1)));
}

}  // namespace Engine
