/*
 * Draws the meshes that cast shadows into a depth texture from the light's direction and works out
 * the matrix that looks points up in it. Update gathers the casters, fits a box around casters and
 * receivers in the light's view, and redraws only if the resulting matrix or the caster list
 * differs from the last drawing. WorldToShadow and Texture describe that last drawing, so they are
 * meant to be read after Update returned true.
 */
#include "platform/desktop/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>
#include <limits>
#include <stdexcept>

#include "platform/desktop/GlProgram.h"
#include "platform/desktop/MeshGeometry.h"

namespace Engine {
namespace {

// Widens low and high by the item's corners in the light's view. A quad has no depth, so its four
// corners are each visited twice, which changes nothing.
void AddCorners(const DrawItem& item, const Matrix4& lightView, Vector3& low, Vector3& high) {
  const float depth = item.mesh == MeshShape::Box ? 0.5f : 0.0f;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-depth, depth}) {
        const Vector3 corner = Vector3(lightView * item.model * Vector4(x, y, z, 1));
        low = glm::min(low, corner);
        high = glm::max(high, corner);
      }
    }
  }
}

}  // namespace

ShadowMap::ShadowMap(int size) : _size(size) {
  // Linear filtering of a compared depth texture gives four-tap soft edges for one read.
  _texture = NewSmoothTexture();
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glGenFramebuffers(1, &_framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _texture, 0);
  // The framebuffer has no colour attachment, so colour writes and reads are switched off.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error("the shadow map cannot be drawn into");
  }
  CheckGl("shadow map");
}

ShadowMap::~ShadowMap() {
  glDeleteFramebuffers(1, &_framebuffer);
  glDeleteTextures(1, &_texture);
}

bool ShadowMap::Update(const DrawPass& pass, GlProgram& depthProgram, const MeshGeometry& meshes) {
  const Environment& environment = pass.environment;
  if (environment.shadowStrength <= 0 || glm::length(environment.lightDirection) < 1e-6f) return false;
  const Vector3 travel = glm::normalize(environment.lightDirection);
  // The up vector must not be parallel to the view direction. Light falling straight down runs
  // along y, so z takes over there.
  const Vector3 up = std::abs(travel.y) > 0.99f ? Vector3{0, 0, 1} : Vector3{0, 1, 0};
  const Matrix4 lightView = glm::lookAt(-travel, Vector3{0, 0, 0}, up);

  std::vector<Caster> casters;
  bool anyReceiver = false;
  // The bounds start inverted, so the first corner sets both of them.
  Vector3 low{std::numeric_limits<float>::max()}, high{std::numeric_limits<float>::lowest()};
  for (const DrawItem& item : pass.items) {
    if (item.kind != DrawKind::Mesh || !(item.castsShadows || item.receivesShadows)) continue;
    if (item.castsShadows) casters.push_back({item.model, item.mesh});
    anyReceiver = anyReceiver || item.receivesShadows;
    // Receivers widen the bounds too, although they are not drawn unless they also cast: their
    // points have to fall inside the map to be tested.
    AddCorners(item, lightView, low, high);
  }
  if (casters.empty() || !anyReceiver) return false;

  // The light looks along -z of its view, so depth runs from -high.z (near) to -low.z (far).
  const Vector3 margin = (high - low) * 0.02f + Vector3{0.01f};
  // An extent of 10 grows by 0.21 at both ends. The constant part keeps the volume from becoming
  // flat when all corners share a coordinate.
  low -= margin;
  high += margin;
  const Matrix4 lightViewProjection = glm::ortho(low.x, high.x, low.y, high.y, -high.z, -low.z) * lightView;
  glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
  // The framebuffer is bound before this test so that both successful returns leave it bound.
  // Casters are compared in order, and a receiver that changes the bounds changes the matrix and
  // so causes a redraw too.
  if (_valid && lightViewProjection == _lightViewProjection && casters == _drawn) return true;

  // Clip coordinates run from -1 to 1; halving and adding 0.5 moves them to 0 to 1.
  Matrix4 toTexture = glm::translate(Matrix4{1.0f}, Vector3{0.5f}) * glm::scale(Matrix4{1.0f}, Vector3{0.5f});
  _lightViewProjection = lightViewProjection;
  _worldToShadow = toTexture * lightViewProjection;
  _drawn = std::move(casters);

  // Of the state set from here on, only the polygon offset is switched off again, so later drawing
  // sets the rest itself.
  glViewport(0, 0, _size, _size);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, so that a lit surface does not shadow itself
  // through limited precision.
  glPolygonOffset(2.0f, 4.0f);
  glUseProgram(depthProgram.Id());
  glUniformMatrix4fv(depthProgram.Uniform("uLightViewProjection"), 1, GL_FALSE, &_lightViewProjection[0][0]);
  meshes.Bind();
  for (const Caster& caster : _drawn) {
    glUniformMatrix4fv(depthProgram.Uniform("uModel"), 1, GL_FALSE, &caster.model[0][0]);
    meshes.Draw(caster.shape);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  _valid = true;
  CheckGl("shadow map drawing");
  return true;
}

}  // namespace Engine
