#include "mechanics/helpers/HitTest.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/EventSystem.h"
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

bool Reachable(const AppManagers::MCamera* camera, Engine::Vector3 world) {
  auto* main = camera ? camera->MainCamera() : nullptr;
  if (!main) return false;
  // A notch's or a home bar's band takes no touches on a phone: its status bar or gestures have them.
  const Engine::Rect screen = Engine::Screen::SafeArea();
  constexpr float half = 0.5f;  // a touch target is 96 design pixels, one world unit
  for (auto offset : {Engine::Vector3(0), Engine::Vector3(-half, -half, 0), Engine::Vector3(half, -half, 0),
                      Engine::Vector3(-half, half, 0), Engine::Vector3(half, half, 0)}) {
    const auto point = main->WorldToScreenPoint(world + offset);
    if (!screen.Contains({point.x, point.y}) || Engine::EventSystem::Current().Raycast({point.x, point.y}))
      return false;
  }
  return true;
}

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
