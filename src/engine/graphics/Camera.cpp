/*
 * Converts between world space, the view volume and screen pixels for an orthographic camera.
 * Rendering takes its aspect from PixelSize, which follows the target texture, while the point
 * conversions use the viewport's area on the screen. Both paths take only position and rotation
 * from the transform.
 */
#include "engine/graphics/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"
#include "engine/graphics/WorldRenderer.h"

namespace Engine {

Camera::Camera() { WorldRenderer::Ensure(); }

Camera* Camera::Main() {
  // With several enabled main cameras, the first one found wins.
  for (auto* camera : Application::Current().FindComponents<Camera>())
    if (camera->_main && camera->_enabled) return camera;
  return nullptr;
}

glm::ivec2 Camera::PixelSize() const {
  const glm::ivec2 whole = _target ? _target->Size() : Screen::Size();
  // The lower bound of 1 keeps Aspect from dividing by zero; the upper one keeps the float within
  // what an int can hold.
  const auto pixels = glm::round(Vector2(whole) * Vector2(_viewport.width, _viewport.height));
  return glm::ivec2(glm::clamp(pixels, Vector2(1), Vector2(LargestWholeFloat)));  // a viewport far past the screen
}

float Camera::Aspect() const {
  const auto size = PixelSize();
  return static_cast<float>(size.x) / static_cast<float>(size.y);
}

Matrix4 Camera::ViewMatrix() const {
  const auto& transform = GetTransform();
  // Built without the object's scale, so scaling the camera or its parents does not zoom the
  // picture.
  const Matrix4 placement = glm::translate(Matrix4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
  // The view looks along +z; OpenGL's looks along -z.
  return glm::scale(Matrix4(1.0f), Vector3(1, 1, -1)) * glm::inverse(placement);
}

Matrix4 Camera::ProjectionMatrix() const {
  // Size 5 on a 1080 x 1920 target: aspect 0.5625, half width 2.8125.
  const float halfHeight = _orthographicSize, halfWidth = halfHeight * Aspect();
  return glm::ortho(-halfWidth, halfWidth, -halfHeight, halfHeight, _near, _far);
}

Rect Camera::ScreenViewport() const {
  const Vector2 screen(Screen::Size());
  return {_viewport.x * screen.x, _viewport.y * screen.y, _viewport.width * screen.x, _viewport.height * screen.y};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  const Rect area = ScreenViewport();
  // Maps the area to -1..1: x = 810 in a 1080-wide area at 0 gives 0.5, which a half width of
  // 2.8125 turns into 1.40625 units right of the centre.
  const Vector2 normalised{(screen.x - area.x) / area.width * 2 - 1, (screen.y - area.y) / area.height * 2 - 1};
  const auto& transform = GetTransform();
  const Quaternion rotation = transform.Rotation();
  const float halfHeight = _orthographicSize, halfWidth = halfHeight * area.width / area.height;
  return transform.Position() + rotation * Vector3(normalised.x * halfWidth, normalised.y * halfHeight, screen.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  const Rect area = ScreenViewport();
  const auto& transform = GetTransform();
  // Undoes the placement in reverse order, leaving z as the distance along the view.
  const Vector3 local = glm::inverse(transform.Rotation()) * (world - transform.Position());
  const float halfHeight = _orthographicSize, halfWidth = halfHeight * area.width / area.height;
  return {area.x + (local.x / halfWidth + 1) / 2 * area.width, area.y + (local.y / halfHeight + 1) / 2 * area.height,
          local.z};
}

Ray Camera::ScreenPointToRay(Vector2 screen) const {
  return {ScreenToWorldPoint({screen.x, screen.y, _near}), GetTransform().Rotation() * Vector3(0, 0, 1)};
}

}  // namespace Engine
