#pragma once
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"

namespace Zelmora::Tarnwick::Configs {

/// The colour a scheme gives the UI images whose colour-scheme identifier is `ID`.
class ImageColorScheme {
 public:
  const std::string& ID() const { return _id; }
  Engine::Color Color() const { return _color; }

  static void Describe(Engine::TypeBuilder<ImageColorScheme>& type) {
    type.Field("_id", &ImageColorScheme::_id).Field("_color", &ImageColorScheme::_color);
  }

 private:
  std::string _id = "New image id";
  Engine::Color _color{1, 1, 1, 1};
};

}  // namespace Zelmora::Tarnwick::Configs
