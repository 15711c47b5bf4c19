#pragma once
// The two lit shapes, in one static buffer. Box: the unit cube centred on the origin. Quad: the unit square in the
// xy plane centred on the origin, facing -z, which is towards the world camera (it sits at the origin and looks
// along +z with y up and x right, so a smaller z is nearer). Faces wind anticlockwise seen from outside in a
// right-handed frame; the renderer picks the front face from the sign of the transform's determinant.
#include "engine/graphics/DrawList.h"
#include "platform/desktop/Gl.h"

namespace Engine {

class MeshGeometry {
 public:
  MeshGeometry();
  ~MeshGeometry();
  MeshGeometry(const MeshGeometry&) = delete;
  MeshGeometry& operator=(const MeshGeometry&) = delete;

  /// Binds the shapes' vertex array; positions are attribute 0, normals attribute 1.
  void Bind() const;
  GLuint VertexArray() const { return _vertexArray; }
  void Draw(MeshShape shape) const;

 private:
  GLuint _vertexArray = 0, _vertices = 0, _indices = 0;
  GLsizei _boxIndexCount = 0, _quadIndexCount = 0;
  GLintptr _quadIndexOffset = 0;
};

}  // namespace Engine
