#pragma once
#include <vector>

#include "engine/graphics/Material.h"
#include "engine/graphics/Renderer.h"

namespace Engine {

/// A lit unit box or quad (1 x 1 x 1 before the transform's scale), shaded by its first material.
template <class T>
class TypeBuilder;

class MeshRenderer final : public Renderer {
 public:
  static void Describe(TypeBuilder<MeshRenderer>& type);
  MeshRenderer();
  explicit MeshRenderer(MeshShape shape, Color color = {}) : MeshRenderer() {
    _shape = shape;
    _materials[0].SetColor(color);
  }

  MeshShape Shape() const { return _shape; }
  /// The first material; a renderer always has one.
  Material& GetMaterial() { return _materials.front(); }
  const Material& GetMaterial() const { return _materials.front(); }
  void SetMaterial(Material material) { _materials.front() = std::move(material); }
  const std::vector<Material>& Materials() const { return _materials; }
  /// An empty list keeps a plain white material.
  void SetMaterials(std::vector<Material> materials);

  bool CastsShadows() const { return _castsShadows; }
  bool ReceivesShadows() const { return _receivesShadows; }

 private:
  MeshShape _shape = MeshShape::Box;
  std::vector<Material> _materials;
  bool _castsShadows = true, _receivesShadows = true;
};

}  // namespace Engine
