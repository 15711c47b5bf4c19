#pragma once
// An orthographic camera. It looks along its object's +z axis; `OrthographicSize` is half the height it sees, in world
// units. Cameras draw in order of Depth, those into render textures first. Screen points are pixels of the phone
// screen from the bottom left, also for a camera that draws into a smaller render texture, so touches convert alike
// at every render scale.
#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/RenderTexture.h"

#include "engine/core/Component.h"

namespace Engine {

struct Ray {
  Vector3 origin;
  Vector3 direction;  // unit length
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

template <class T>
class TypeBuilder;

class Camera final : public Component {
 public:
  static void Describe(TypeBuilder<Camera>& type);
  Camera();

  /// The enabled, active camera marked as main, else nullptr.
  static Camera* Main();
  bool IsMain() const { return _main; }
  void SetMain(bool main) { _main = main; }

  bool Enabled() const { return _enabled; }
  bool HasEnabledSwitch() const override { return true; }
  void SetEnabled(bool enabled) override { _enabled = enabled; }
  float OrthographicSize() const { return _orthographicSize; }
  void SetOrthographicSize(float size) { _orthographicSize = size; }
  float Depth() const { return _depth; }
  void SetDepth(float depth) { _depth = depth; }
  /// One bit for each layer it draws: bit N is layer N.
  std::uint32_t CullingMask() const { return _cullingMask; }
  void SetCullingMask(std::uint32_t mask) { _cullingMask = mask; }
  ClearFlags Clear() const { return _clear; }
  void SetClear(ClearFlags clear) { _clear = clear; }
  Color BackgroundColor() const { return _background; }
  void SetBackgroundColor(Color color) { _background = color; }
  /// The part of the target it draws into, 0..1 of its width and height from the bottom left.
  Rect Viewport() const { return _viewport; }
  void SetViewport(Rect viewport) { _viewport = viewport; }

  /// Culling by what other objects hide, and drawing in high dynamic range; both on by default. The devices cull
  /// by the view alone and draw in 8-bit colour, so neither changes a picture there.
  bool UseOcclusionCulling() const { return _useOcclusionCulling; }
  void SetUseOcclusionCulling(bool use) { _useOcclusionCulling = use; }
  bool AllowHdr() const { return _allowHdr; }
  void SetAllowHdr(bool allow) { _allowHdr = allow; }

  /// Null: the screen.
  const std::shared_ptr<RenderTexture>& TargetTexture() const { return _target; }
  void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _target = std::move(texture); }
  /// A texture this camera copies over its whole viewport before it draws its objects; null for none.
  const std::shared_ptr<RenderTexture>& BlitSource() const { return _blitSource; }
  void SetBlitSource(std::shared_ptr<RenderTexture> texture) { _blitSource = std::move(texture); }

  /// Pixels of what it draws into: the target's (or the screen's) size times the viewport.
  glm::ivec2 PixelSize() const;
  float Aspect() const;
  Matrix4 ViewMatrix() const;
  Matrix4 ProjectionMatrix() const;
  Matrix4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

  /// Screen pixels (x, y) and a distance in front of the camera (z) to a world point, and back.
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  /// The ray through a screen point, from the near plane along the view.
  Ray ScreenPointToRay(Vector2 screen) const;

 private:
  Rect ScreenViewport() const;

  bool _enabled = true, _main = false;
  float _orthographicSize = 5;
  float _depth = 0;
  std::uint32_t _cullingMask = ~0u;
  ClearFlags _clear = ClearFlags::SolidColor;
  bool _useOcclusionCulling = true, _allowHdr = true;
  Color _background{0.19f, 0.3f, 0.47f, 1};
  float _near = 0.1f, _far = 100;
  Rect _viewport{0, 0, 1, 1};
  std::shared_ptr<RenderTexture> _target, _blitSource;
};

}  // namespace Engine
