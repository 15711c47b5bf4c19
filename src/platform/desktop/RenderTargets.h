#pragma once
// Offscreen targets by number, made or remade when a pass first draws into them at a new size or in a new form.
// Their colour texture holds premultiplied colour, bottom row first, and is sampled as "rt:N".
#include <map>

#include <glm/glm.hpp>

#include "engine/graphics/RenderTexture.h"
#include "platform/desktop/Gl.h"

namespace Engine {

struct RenderTarget {
  /// What passes draw into. With several samples it holds multisampled buffers, and `resolve` holds `color`.
  GLuint framebuffer = 0, color = 0, depth = 0;
  GLuint resolve = 0, samplesColor = 0;
  glm::ivec2 size{0, 0};
  RenderTextureDescriptor descriptor;
  int samples = 1;
};

class RenderTargets {
 public:
  RenderTargets() = default;
  ~RenderTargets();
  RenderTargets(const RenderTargets&) = delete;
  RenderTargets& operator=(const RenderTargets&) = delete;

  /// The target, made or remade as needed; a depth buffer is added the first time a pass needs one.
  const RenderTarget& Prepare(int id, glm::ivec2 size, bool needsDepth, const RenderTextureDescriptor& descriptor);
  /// After a pass drew into target `id`: resolves its samples and makes its mip-maps.
  void Finish(int id);
  /// The colour texture of target `id`, or 0 when nothing drew into it yet.
  GLuint Texture(int id) const;
  void Release(int id);

 private:
  static void Destroy(RenderTarget& target);
  static void AddDepth(RenderTarget& target, int bits);
  std::map<int, RenderTarget> _targets;
};

}  // namespace Engine
