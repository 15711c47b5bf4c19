#pragma once
// Values every shader may read, by name ("_InputSampler0", "_InputSampler0Size"). Per application.
#include <map>
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/graphics/RenderTexture.h"

namespace Engine {

struct ShaderGlobals {
  std::map<std::string, std::shared_ptr<RenderTexture>> textures;
  std::map<std::string, Vector4> vectors;

  static ShaderGlobals& Current();
};

}  // namespace Engine
