#pragma once
// An offscreen picture a camera draws into and a later pass samples as "rt:N". Ids are per application and start
// at 1; the device keeps the pixels for as long as draw lists name the id.
#include <glm/glm.hpp>
#include <memory>

namespace Engine {

class RenderTexture {
 public:
  /// A new texture of `size` pixels with its own id.
  static std::shared_ptr<RenderTexture> Create(glm::ivec2 size);

  int Id() const { return _id; }
  glm::ivec2 Size() const { return _size; }
  int Width() const { return _size.x; }
  int Height() const { return _size.y; }

  RenderTexture(int id, glm::ivec2 size) : _id(id), _size(size) {}

 private:
  int _id;
  glm::ivec2 _size;
};

}  // namespace Engine
