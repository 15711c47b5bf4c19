/*
 * Small helpers that set, compare, name and fade the art of a sprite renderer.
 */
#include "mechanics/helpers/Sprites.h"

#include <filesystem>

#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

void ShowSprite(Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite) { renderer.SetArt(sprite); }

bool Shows(const Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite) {
  // Compares whole asset paths, so equal file names in different folders do not match.
  return renderer.Art().AssetPath() == sprite.AssetPath();
}

// "art/lamp.png" gives "lamp".
std::string SpriteName(const Engine::ArtReference& sprite) { return std::filesystem::path(sprite.path).stem(); }

std::string SpriteName(const Engine::SpriteRenderer& renderer) { return SpriteName(renderer.Art()); }

void FadeOutThen(Engine::SpriteRenderer* picture, double seconds, std::function<void()> then) {
  // Here `then` runs before this function returns; otherwise it waits for the fade to complete.
  if (!picture) return then();
  Engine::Tweens::AlphaTo(*picture, 0, seconds).SetEase(Engine::Ease::Linear).OnComplete(std::move(then));
}

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
