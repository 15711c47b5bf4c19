/*
 * Keeps at least one material in the list, because GetMaterial and SetMaterial call front()
 * without checking.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/graphics/WorldRenderer.h"

namespace Engine {

MeshRenderer::MeshRenderer() : _materials(1) { WorldRenderer::Ensure(); }

void MeshRenderer::SetMaterials(std::vector<Material> materials) {
  _materials = std::move(materials);
  if (_materials.empty()) _materials.emplace_back();
}

}  // namespace Engine
