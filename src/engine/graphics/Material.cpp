/*
 * Explicitly set values win; otherwise the blend follows the colour's alpha and the queue follows
 * the blend.
 */
#include "engine/graphics/Material.h"

namespace Engine {

BlendMode Material::Blend() const {
  if (_blend) return *_blend;
  return _color.a < 1 ? BlendMode::Alpha : BlendMode::Opaque;
}

int Material::RenderQueue() const {
  if (_renderQueue) return *_renderQueue;
  // Asks Blend(), not the alpha: an Additive material with alpha 1 still gets 3000.
  return Blend() == BlendMode::Opaque ? OpaqueQueue : TransparentQueue;
}

float Material::GetFloat(const std::string& name, float otherwise) const {
  auto found = _floats.find(name);
  return found == _floats.end() ? otherwise : found->second;
}

Color Material::GetNamedColor(const std::string& name, Color otherwise) const {
  auto found = _colors.find(name);
  return found == _colors.end() ? otherwise : found->second;
}

}  // namespace Engine
