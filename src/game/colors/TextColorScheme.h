#pragma once
#include <string>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"

namespace Zelmora::Tarnwick::Configs {

/// The colour a scheme gives the UI texts whose colour-scheme identifier is `ID`.
class TextColorScheme {
 public:
  const std::string& ID() const { return _id; }
  Engine::Color Color() const { return _color; }

  static void Describe(Engine::TypeBuilder<TextColorScheme>& type) {
    type.Field("_id", &TextColorScheme::_id).Field("_color", &TextColorScheme::_color);
  }

 private:
  std::string _id = "New text id";
  Engine::Color _color{1, 1, 1, 1};
};

}  // namespace Zelmora::Tarnwick::Configs
