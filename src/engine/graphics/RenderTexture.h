#pragma once
// An offscreen picture a camera draws into and a later pass samples as "rt:N". Ids are per application and start
// at 1; the device keeps the pixels for as long as draw lists name the id.
#include <atomic>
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

  RenderTexture(int id, glm::ivec2 size) : _id(id), _size(size) { ++_live; }
  ~RenderTexture() { --_live; }
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;
  /// Textures of every application in the process that are still held; for leak checks.
  static int LiveCount() { return _live.load(); }

 private:
  static inline std::atomic<int> _live{0};
  int _id;
  glm::ivec2 _size;
};

}  // namespace Engine
