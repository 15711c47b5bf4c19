/*
 * Builds, keeps and frees the framebuffers that passes draw into offscreen. A pass calls Prepare,
 * which leaves the target's framebuffer bound, then draws, then calls Finish so that the colour
 * texture is ready for sampling. With one sample the texture is drawn into directly; with more,
 * drawing goes to multisampled buffers and Finish copies the result into the texture. A
 * framebuffer name of 0 marks an entry that still has to be built.
 */
#include "platform/desktop/RenderTargets.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/desktop/TextureCache.h"

namespace Engine {
namespace {

/// The texture's filter as the descriptor asks; a texture with mip-maps blends between them.
void SetFilter(GLuint texture, const RenderTextureDescriptor& descriptor) {
  const bool point = descriptor.filterMode == FilterMode::Point;
  GLint minify = point ? GL_NEAREST : GL_LINEAR;
  // OpenGL accepts mip-map filters for minifying only, so the magnifying filter below stays a
  // plain one.
  if (descriptor.useMipMap) minify = point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, point ? GL_NEAREST : GL_LINEAR);
}

/// As many samples as asked for, as far as the driver goes.
int SupportedSamples(int asked) {
  GLint most = 1;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. Asking for 0 gives 1, and asking for 8 where the driver allows 4 gives 4.
  return std::clamp(asked, 1, std::max(most, 1));
}

}  // namespace

RenderTargets::~RenderTargets() {
  for (auto& [id, target] : _targets) Destroy(target);
}

// OpenGL ignores the name 0 when deleting, so parts that were not made need no test. The reset at
// the end returns the framebuffer name to 0, which lets Prepare build the target again.
void RenderTargets::Destroy(RenderTarget& target) {
  glDeleteFramebuffers(1, &target.framebuffer);
  glDeleteFramebuffers(1, &target.resolve);
  glDeleteTextures(1, &target.color);
  glDeleteRenderbuffers(1, &target.depth);
  glDeleteRenderbuffers(1, &target.samplesColor);
  target = {};
}

// Attaches to whichever framebuffer is bound, so the target's own must be bound first. Size and
// samples must already be set, because attachments with different sample counts make a framebuffer
// incomplete. A request for 16 bits gets 16, any other gets 24.
void RenderTargets::AddDepth(RenderTarget& target, int bits) {
  const GLenum format = bits == 16 ? GL_DEPTH_COMPONENT16 : GL_DEPTH_COMPONENT24;
  glGenRenderbuffers(1, &target.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  if (target.samples > 1)
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, format, target.size.x, target.size.y);
  else
    glRenderbufferStorage(GL_RENDERBUFFER, format, target.size.x, target.size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
}

const RenderTarget& RenderTargets::Prepare(int id, glm::ivec2 size, bool needsDepth,
                                           const RenderTextureDescriptor& descriptor) {
  if (size.x <= 0 || size.y <= 0) throw std::invalid_argument("render texture " + std::to_string(id) + " has no size");
  // A new id gets an empty entry here, whose framebuffer of 0 leads to the build below.
  RenderTarget& target = _targets[id];
  if (target.framebuffer && (target.size != size || target.descriptor != descriptor)) Destroy(target);
  if (!target.framebuffer) {
    target.size = size;
    target.descriptor = descriptor;
    target.samples = SupportedSamples(descriptor.antiAliasing);
    target.color = CreateRgbaTexture(size, nullptr);
    SetFilter(target.color, descriptor);
    glGenFramebuffers(1, &target.framebuffer);
    if (target.samples > 1) {
      // The colour texture has no room for several samples, so it is attached to a second
      // framebuffer that is the destination of the copy in Finish.
      glGenFramebuffers(1, &target.resolve);
      glBindFramebuffer(GL_FRAMEBUFFER, target.resolve);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
      glGenRenderbuffers(1, &target.samplesColor);
      glBindRenderbuffer(GL_RENDERBUFFER, target.samplesColor);
      glRenderbufferStorageMultisample(GL_RENDERBUFFER, target.samples, GL_RGBA8, size.x, size.y);
      glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
      glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, target.samplesColor);
    } else {
      glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, target.color, 0);
    }
    if (descriptor.depthBufferBits > 0) AddDepth(target, descriptor.depthBufferBits);
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  }
  // A target made without depth can gain it later and keep its colour, since nothing else is
  // rebuilt. A depth buffer that is already there is kept, whatever its precision.
  if (needsDepth && !target.depth) AddDepth(target, 24);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("render texture " + std::to_string(id) + " cannot be drawn into");
  }
  CheckGl("render texture");
  return target;
}

void RenderTargets::Finish(int id) {
  const auto found = _targets.find(id);
  if (found == _targets.end()) return;
  const RenderTarget& target = found->second;
  if (target.samples > 1) {
    glDisable(GL_SCISSOR_TEST);  // a blit is clipped by it too; each pass sets it again
    glBindFramebuffer(GL_READ_FRAMEBUFFER, target.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.resolve);
    // Resolving samples requires source and destination rectangles to match, so the blit covers
    // the full size unscaled.
    glBlitFramebuffer(0, 0, target.size.x, target.size.y, 0, 0, target.size.x, target.size.y, GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  }
  if (target.descriptor.useMipMap) {
    // This follows the resolve because the smaller levels are computed from the full-size one,
    // which the blit has just filled.
    glBindTexture(GL_TEXTURE_2D, target.color);
    glGenerateMipmap(GL_TEXTURE_2D);
  }
  CheckGl("finishing a render texture");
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
