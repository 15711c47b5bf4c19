#pragma once
// Offscreen targets by number, made or resized when a pass first draws into them at a new size. Their colour
// texture holds premultiplied colour, bottom row first, and is sampled as "rt:N".
#include <map>

#include <glm/glm.hpp>

#include "platform/desktop/Gl.h"

namespace Engine {

struct RenderTarget {
  GLuint framebuffer = 0, color = 0, depth = 0;
  glm::ivec2 size{0, 0};
};

class RenderTargets {
 public:
  RenderTargets() = default;
  ~RenderTargets();
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;

  /// The target, made or resized as needed; a depth buffer is added the first time a pass needs one.
  const RenderTarget& Prepare(int id, glm::ivec2 size, bool needsDepth);
  /// The colour texture of target `id`, or 0 when nothing drew into it yet.
  GLuint Texture(int id) const;
  void Release(int id);

 private:
  static void Destroy(RenderTarget& target);
  std::map<int, RenderTarget> _targets;
};

}  // namespace Engine
