#include "mechanics/helpers/Sprites.h"

#include <filesystem>

#include "engine/graphics/SpriteRenderer.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

namespace {
std::string ArtPath(const Engine::ArtReference& sprite) {
  std::filesystem::path path = "art/" + sprite.path;
  if (!path.has_extension()) path += ".svg";
  return path.generic_string();
}
}  // namespace

void ShowSprite(Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite) {
  renderer.SetArt(ArtPath(sprite));
}

bool Shows(const Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite) {
  return renderer.Art() == ArtPath(sprite);
}

std::string SpriteName(const Engine::ArtReference& sprite) { return std::filesystem::path(sprite.path).stem(); }

std::string SpriteName(const Engine::SpriteRenderer& renderer) { return std::filesystem::path(renderer.Art()).stem(); }

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
