/*
 * Checks at start that a camera is assigned, can rescale its orthographic size to the screen, and
 * offers two tasks that glide the camera to a position or a view direction. Each task captures its
 * starting pose once and derives every later pose from elapsed game time, so a slow frame does not
 * lengthen the glide.
 */
#include "game/camera/MCamera.h"

#include <algorithm>

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"

namespace Zelmora::Tarnwick::AppManagers {

namespace {
double Now() { return Engine::Application::Current().GetTime().GameTime(); }
}  // namespace

Engine::Task<> MCamera::ManagerInitialization() {
  if (!_mainCamera) {
    LogError("[CameraManager]: Main camera is not stated");
    AbortRegistration();
  } else if (_applyReferenceOrthographicSize) {
    ApplyReferenceOrthographicSize();
  }
  return Engine::CompletedTask();
}

void MCamera::ApplyReferenceOrthographicSize() {
  // The height grows with the screen's aspect so that the visible width stays constant: size 5
  // stays 5 on 1080 x 1920 and becomes about 6.09 on 1080 x 2340.
  float size = _mainCamera->OrthographicSize() / 1920.0f * 1080.0f / static_cast<float>(Engine::Screen::Width()) *
               static_cast<float>(Engine::Screen::Height());
  _mainCamera->SetOrthographicSize(size);
}

Engine::Transform& MCamera::CamT() {
  if (!_camT) _camT = &_mainCamera->Owner();
  return _camT->GetTransform();
}

Engine::Task<> MCamera::LerpMoveTo(Engine::Vector3 targetPos, float duration) {
  auto start = CamT().Position();
  double startTime = Now();
  for (;;) {
    co_await Engine::NextFrame();
    float t = static_cast<float>((Now() - startTime) / duration);
    CamT().SetPosition(start + (targetPos - start) * std::clamp(t, 0.0f, 1.0f));
    // Tested after the move, so the clamped last step lands exactly on the target before the task
    // ends.
    if (t > 1) co_return;
  }
}

Engine::Task<> MCamera::LerpLookTo(Engine::Vector3 targetLookDirection, float duration) {
  auto up = Engine::Vector3(0, 1, 0);
  auto forward = CamT().Rotation() * Engine::Vector3(0, 0, 1);
  auto from = glm::quatLookAtLH(glm::normalize(forward), up);
  auto to = glm::quatLookAtLH(glm::normalize(targetLookDirection), up);
  double startTime = Now();
  for (;;) {
    co_await Engine::NextFrame();
    float t = static_cast<float>((Now() - startTime) / duration);
    // A component-wise blend of two rotations is not of unit length, hence the normalize;
    // glm::lerp also requires a factor within 0 to 1.
    CamT().SetRotation(glm::normalize(glm::lerp(from, to, std::clamp(t, 0.0f, 1.0f))));
    if (t > 1) co_return;
  }
}

}  // namespace Zelmora::Tarnwick::AppManagers
