#pragma once
// A depth map of the shadow casters seen from the light, fitted around the meshes that cast or receive. It is
// redrawn only when the light or a caster moved.
#include <vector>

#include "engine/graphics/DrawList.h"
#include "platform/desktop/Gl.h"

namespace Engine {

class GlProgram;
class MeshGeometry;

class ShadowMap {
 public:
  explicit ShadowMap(int size);
  ~ShadowMap();
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  /// Brings the map up to date for the pass's meshes; false when nothing in it casts onto a receiver. Leaves the
  /// map's framebuffer bound.
  bool Update(const DrawPass& pass, GlProgram& depthProgram, const MeshGeometry& meshes);
  /// World position to (u, v, depth), each 0..1, for the shadow test.
  const Matrix4& WorldToShadow() const { return _worldToShadow; }
  GLuint Texture() const { return _texture; }

 private:
  struct Caster {
    Matrix4 model;
    MeshShape shape;
    friend bool operator==(const Caster&, const Caster&) = default;
  };

  int _size;
  GLuint _texture = 0, _framebuffer = 0;
  Matrix4 _lightViewProjection{1.0f}, _worldToShadow{1.0f};
  std::vector<Caster> _drawn;  // what the map holds now
  bool _valid = false;
};

}  // namespace Engine
