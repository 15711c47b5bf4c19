#pragma once
#include <string>

#include "engine/assets/ArtReference.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::UI {

/// One entry of a SpritesMap: an id and a piece of art.
struct SpriteData {
  std::string Id;
  Engine::ArtReference Sprite;
  static void Describe(Engine::TypeBuilder<SpriteData>& type);
};

}  // namespace Zelmora::UI
