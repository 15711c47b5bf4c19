#pragma once
#include <string>

#include "engine/core/Math.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Zelmora::UI {

/// One entry of a ColorsMap.
struct ColorData {
  std::string Id;
  Engine::Color Color;
  static void Describe(Engine::TypeBuilder<ColorData>& type);
};

}  // namespace Zelmora::UI
