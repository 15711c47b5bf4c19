/*
 * Describes the asset's fields, counts its variants and, on the first WarmUp, passes the
 * collection to the application's ShaderCompiler if there is one.
 */
#include "engine/graphics/ShaderVariantCollection.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"

namespace Engine {

void ShaderVariants::Describe(TypeBuilder<ShaderVariants>& type) {
  type.Field("shader", &ShaderVariants::shader).Field("variants", &ShaderVariants::variants);
}

void ShaderVariantCollection::Describe(TypeBuilder<ShaderVariantCollection>& type) {
  type.Field("shaders", &ShaderVariantCollection::shaders);
}

int ShaderVariantCollection::VariantCount() const {
  int count = 0;
  for (const auto& shader : shaders) count += static_cast<int>(shader.variants.size());
  return count;
}

void ShaderVariantCollection::WarmUp() const {
  if (_warmedUp) return;
  // The flag below is set even without a compiler, so one added later is not called for this
  // collection.
  if (auto* compiler = Application::Current().Find<ShaderCompiler>()) compiler->WarmUp(*this);
  _warmedUp = true;
}

}  // namespace Engine
