#pragma once
// The one hit test of every tap: a screen point, through the main camera, onto one gameplay layer.
#include "engine/core/Math.h"

namespace Engine {
class Collider;
}
namespace Zelmora::Tarnwick::AppManagers {
class MCamera;
}

namespace Zelmora::Tarnwick::Scripts::Helpers {

/// The collider on `layer` under a screen position in pixels (z is the depth), or nullptr; nullptr without a camera.
Engine::Collider* HitTest(const AppManagers::MCamera* camera, Engine::Vector3 screen, int layer);
/// The same at the engine's current pointer position.
Engine::Collider* HitTestPointer(const AppManagers::MCamera* camera, int layer);
/// The pointer's world point at `depth` in front of the camera.
Engine::Vector3 PointerWorldPoint(const AppManagers::MCamera* camera, float depth);
/// A screen position in world space; the orthographic camera leaves x and y unchanged by the depth.
Engine::Vector3 ScreenToWorld(const AppManagers::MCamera* camera, Engine::Vector3 screen);
/// Whether a finger can press a whole touch target (one world unit square) centred on a world point: it lies on the
/// screen's safe area and no control that takes touches covers any of its corners or its centre. False without a
/// camera.
bool Reachable(const AppManagers::MCamera* camera, Engine::Vector3 world);

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
