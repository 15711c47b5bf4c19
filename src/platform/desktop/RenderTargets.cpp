#include "platform/desktop/RenderTargets.h"

#include <stdexcept>
#include <string>

#include "platform/desktop/TextureCache.h"

namespace Engine {

RenderTargets::~RenderTargets() {
  for (auto& [id, target] : _targets) Destroy(target);
}

void RenderTargets::Destroy(RenderTarget& target) {
  glDeleteFramebuffers(1, &target.framebuffer);
  glDeleteTextures(1, &target.color);
  glDeleteRenderbuffers(1, &target.depth);
  target = {};
}

const RenderTarget& RenderTargets::Prepare(int id, glm::ivec2 size, bool needsDepth) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("render texture " + std::to_string(id) + " has no size");
  RenderTarget& target = _targets[id];
  if (target.framebuffer && target.size != size) Destroy(target);
  if (!target.framebuffer) {
    target.size = size;
    target.color = CreateRgbaTexture(size, nullptr);
    glGenFramebuffers(1, &target.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  }
  if (needsDepth && !target.depth) {
    glGenRenderbuffers(1, &target.depth);
    glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  }
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("render texture " + std::to_string(id) + " cannot be drawn into");
  }
  CheckGl("render texture");
  return target;
}

GLuint RenderTargets::Texture(int id) const {
  const auto found = _targets.find(id);
  return found == _targets.end() ? 0 : found->second.color;
}

void RenderTargets::Release(int id) {
  if (auto found = _targets.find(id); found != _targets.end()) {
    Destroy(found->second);
    _targets.erase(found);
  }
}

}  // namespace Engine
