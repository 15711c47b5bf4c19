#pragma once
// Pictures are art references; a sprite renderer shows one, and pictures compare by name (the file's stem).
#include <functional>
#include <string>

#include "engine/assets/ArtReference.h"

namespace Engine {
class SpriteRenderer;
}

namespace Zelmora::Tarnwick::Scripts::Helpers {

void ShowSprite(Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite);
std::string SpriteName(const Engine::ArtReference& sprite);
std::string SpriteName(const Engine::SpriteRenderer& renderer);

}  // namespace Zelmora::Tarnwick::Scripts::Helpers

namespace Zelmora::Tarnwick::Scripts::Helpers {
/// Whether the renderer shows exactly this picture.
bool Shows(const Engine::SpriteRenderer& renderer, const Engine::ArtReference& sprite);
/// Fades a solved puzzle's picture out evenly over `seconds`, then runs `then`. A picture destroyed while the puzzle
/// waited has nothing to fade: `then` runs at once.
void FadeOutThen(Engine::SpriteRenderer* picture, double seconds, std::function<void()> then);
}  // namespace Zelmora::Tarnwick::Scripts::Helpers
