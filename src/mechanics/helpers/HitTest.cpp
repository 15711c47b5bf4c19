#include "mechanics/helpers/HitTest.h"

#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/camera/MCamera.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

Engine::Vector3 ScreenToWorld(const AppManagers::MCamera* camera, Engine::Vector3 screen) {
  auto* main = camera ? camera->MainCamera() : nullptr;
  return main ? main->ScreenToWorldPoint(screen) : Engine::Vector3(0);
}

Engine::Collider* HitTest(const AppManagers::MCamera* camera, Engine::Vector3 screen, int layer) {
  if (!camera || !camera->MainCamera()) return nullptr;
  auto world = ScreenToWorld(camera, screen);
  // A 2D ray of no direction is a point test.
  auto hit = Engine::PhysicsWorld::Current().OverlapPoint({world.x, world.y}, Engine::LayerMask::Of(layer));
  return hit ? hit->collider.TryGet() : nullptr;
}

Engine::Collider* HitTestPointer(const AppManagers::MCamera* camera, int layer) {
  auto pointer = Engine::Input::Current().PointerPosition();
  return HitTest(camera, {pointer.x, pointer.y, 0}, layer);
}

Engine::Vector3 PointerWorldPoint(const AppManagers::MCamera* camera, float depth) {
  auto pointer = Engine::Input::Current().PointerPosition();
  return ScreenToWorld(camera, {pointer.x, pointer.y, depth});
}

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
