/*
 * Feeds the start of each input to whatever rotatable sprite lies under it. Every registered
 * picture gets its own subscription, which is held in its LifetimeDisposables and ends when the
 * picture unregisters. Both managers must have arrived through OnSystemEnable first, as
 * registration refuses a picture without them.
 */
#include "mechanics/tap/CSRotateChanger.h"

#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/Layers.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/SystemBase.h"
#include "mechanics/tap/CClickedSprite.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CClickedSprite;
using Components::CRotateChanger;

Engine::Task<> CSRotateChanger::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
}

void CSRotateChanger::OnComponentRegistered(CRotateChanger& picture) {
  if (!LevelCheck(picture).Require(_input && _camera, "CRotateChanger", "its managers are missing").Passed()) return;
  // Upright is a rotation whose quaternion has no z: a finished turn to a whole turn sets exactly that.
  auto turned = [&picture](const Engine::Vector3&) { return std::abs(picture.GetTransform().Rotation().z) > 1e-6f; };
  // The filter runs at every tap, so a picture that becomes upright later stops reacting without
  // being unsubscribed. It holds the picture by reference, so the subscription must not outlive
  // it.
  _input->OnInputStart.Where(turned)
      .Subscribe([this](Engine::Vector3 at) {
        // Blockers are tested first: one under the tap swallows it, even with a sprite behind.
        if (HitTest(_camera.TryGet(), at, Layers::BlockRaycast())) return;
        auto* hit = HitTest(_camera.TryGet(), at, Layers::Activate());
        if (auto* sprite = hit ? hit->GetComponent<CClickedSprite>() : nullptr) sprite->OnRotate.Execute();
      })
      .AddTo(picture.LifetimeDisposables);
}

void CSRotateChanger::OnComponentUnregistered(CRotateChanger& picture) { picture.LifetimeDisposables.Clear(); }

}  // namespace Zelmora::Tarnwick::Scripts::Systems
