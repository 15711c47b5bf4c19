#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "foundation/managers/Manager.h"

namespace Zelmora::Tarnwick::AppManagers {

/// The main camera that puzzles use to turn screen positions into world positions; optionally fitted at start so
/// that every screen sees the width that the authored size shows on 1080 x 1920.
class MCamera final : public Kestrine::Common::ManagersCore::Manager<MCamera> {
 public:
  Engine::Camera* MainCamera() const { return _mainCamera.TryGet(); }
  Engine::Transform& CamT();

  Engine::Task<> LerpMoveTo(Engine::Vector3 targetPos, float duration);
  Engine::Task<> LerpLookTo(Engine::Vector3 targetLookDirection, float duration);

  static void Describe(Engine::TypeBuilder<MCamera>& type) {
    type.Field("_mainCamera", &MCamera::_mainCamera)
        .Field("_applyReferenceOrthographicSize", &MCamera::_applyReferenceOrthographicSize);
  }

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  void ApplyReferenceOrthographicSize();

  Engine::Ref<Engine::Camera> _mainCamera;
  bool _applyReferenceOrthographicSize = false;
  Engine::Ref<Engine::SceneObject> _camT;
};

}  // namespace Zelmora::Tarnwick::AppManagers
