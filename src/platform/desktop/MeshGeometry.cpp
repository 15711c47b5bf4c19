/*
 * Builds the box and the quad as indexed triangles, uploads them once and draws either on request.
 * Both share one vertex array, with the quad's indices placed after the box's, so a single Bind
 * serves any number of Draw calls.
 */
#include "platform/desktop/MeshGeometry.h"

#include <vector>

namespace Engine {
namespace {

struct MeshVertex {
  Vector3 position;
  Vector3 normal;
};

// Adds a face with outward normal `normal`; `u` and `v` span it with cross(u, v) == normal.
void AddFace(std::vector<MeshVertex>& vertices, std::vector<GLushort>& indices, Vector3 normal, Vector3 u, Vector3 v,
             float offset) {
  // Indices count from the start of the shared vertex list, so each face offsets its own by the
  // vertices already there. The second face starts at 4 and uses 4, 5, 6, 6, 7, 4.
  const auto first = static_cast<GLushort>(vertices.size());
  const Vector3 centre = normal * offset;
  // The corners go round from u towards v, which is anticlockwise seen from the side the normal
  // points to. Swapping u and v would turn the face inside out.
  for (const Vector2 corner : {Vector2{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}) {
    vertices.push_back({centre + u * corner.x + v * corner.y, normal});
  }
  for (const int index : {0, 1, 2, 2, 3, 0}) indices.push_back(static_cast<GLushort>(first + index));
}

}  // namespace

MeshGeometry::MeshGeometry() {
  std::vector<MeshVertex> vertices;
  std::vector<GLushort> indices;
  const Vector3 x{1, 0, 0}, y{0, 1, 0}, z{0, 0, 1};
  // Faces do not share corners, because each corner carries the normal of its own face. That makes
  // 24 vertices and 36 indices for the box.
  AddFace(vertices, indices, x, y, z, 0.5f);
  AddFace(vertices, indices, -x, z, y, 0.5f);
  AddFace(vertices, indices, y, z, x, 0.5f);
  AddFace(vertices, indices, -y, x, z, 0.5f);
  AddFace(vertices, indices, z, x, y, 0.5f);
  AddFace(vertices, indices, -z, y, x, 0.5f);
  _boxIndexCount = static_cast<GLsizei>(indices.size());
  // The offset is in bytes, as glDrawElements expects: 36 indices of 2 bytes put the quad at 72.
  _quadIndexOffset = static_cast<GLintptr>(indices.size() * sizeof(GLushort));
  AddFace(vertices, indices, -z, y, x, 0.0f);
  _quadIndexCount = 6;

  glGenVertexArrays(1, &_vertexArray);
  glGenBuffers(1, &_vertices);
  glGenBuffers(1, &_indices);
  glBindVertexArray(_vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(MeshVertex)), vertices.data(),
               GL_STATIC_DRAW);
  // The vertex array remembers this binding, so it has to be bound already, and the index buffer
  // must stay bound until the array is released.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)), indices.data(),
               GL_STATIC_DRAW);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                        reinterpret_cast<const void*>(offsetof(MeshVertex, normal)));
  glBindVertexArray(0);
  CheckGl("mesh geometry");
}

MeshGeometry::~MeshGeometry() {
  glDeleteVertexArrays(1, &_vertexArray);
  glDeleteBuffers(1, &_vertices);
  glDeleteBuffers(1, &_indices);
}

void MeshGeometry::Bind() const { glBindVertexArray(_vertexArray); }

// Needs Bind first, since the indices are read from the bound vertex array.
void MeshGeometry::Draw(MeshShape shape) const {
  if (shape == MeshShape::Box) {
    glDrawElements(GL_TRIANGLES, _boxIndexCount, GL_UNSIGNED_SHORT, nullptr);
  } else {
    glDrawElements(GL_TRIANGLES, _quadIndexCount, GL_UNSIGNED_SHORT, reinterpret_cast<const void*>(_quadIndexOffset));
  }
}

}  // namespace Engine
