#pragma once
#include <string>
#include <vector>

#include "engine/assets/TypeBuilder.h"
#include "engine/graphics/Material.h"

namespace Zelmora::Tarnwick::Configs {

/// The materials a scheme gives the renderers whose colour-scheme identifier is `ID`.
class RendererColorScheme {
 public:
  const std::string& ID() const { return _id; }
  const std::vector<Engine::Material>& Materials() const { return _materials; }

  static void Describe(Engine::TypeBuilder<RendererColorScheme>& type) {
    type.Field("_id", &RendererColorScheme::_id).Field("_materials", &RendererColorScheme::_materials);
  }

 private:
  std::string _id = "New renderer id";
  std::vector<Engine::Material> _materials;
};

}  // namespace Zelmora::Tarnwick::Configs
