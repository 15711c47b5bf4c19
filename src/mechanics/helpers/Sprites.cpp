#include "mechanics/helpers/Sprites.h"

#include <filesystem>

#include "engine/graphics/SpriteRenderer.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

void ShowSprite(Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite) { renderer.SetArt(sprite); }

bool Shows(const Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite) {
  return renderer.Art().AssetPath() == sprite.AssetPath();
}

std::string SpriteName(const Engine::ArtReference& sprite) { return std::filesystem::path(sprite.path).stem(); }

std::string SpriteName(const Engine::SpriteRenderer& renderer) { return SpriteName(renderer.Art()); }

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
