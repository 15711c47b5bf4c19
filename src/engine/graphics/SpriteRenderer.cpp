#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/Application.h"
#include "engine/graphics/ArtSize.h"
#include "engine/graphics/WorldRenderer.h"

namespace Engine {

SpriteRenderer::SpriteRenderer() { WorldRenderer::Ensure(); }

Vector2 SpriteRenderer::Size() const {
  if (_size) return *_size;
  if (_art.empty()) return {1, 1};
  return ArtPixels() / 96.0f;
}

Vector2 SpriteRenderer::ArtPixels() const {
  if (_measuredArt != _art) {
    _artPixels = ArtSize(Application::Current().Settings().assetFolder / _art);
    _measuredArt = _art;
  }
  return _artPixels;
}

}  // namespace Engine
