#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Application.h"
#include "engine/graphics/ArtSize.h"
#include "engine/graphics/WorldRenderer.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() { WorldRenderer::Ensure(); }

Vector2 SpriteRenderer::Size() const {
  if (_size) return *_size;
  if (_art.empty()) return {1, 1};
  return ArtSize(Application::Current().Settings().assetFolder / _art) / 96.0f;
}

}  // namespace Engine
