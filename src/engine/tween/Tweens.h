#pragma once
// The tweens the game starts. Each runs on the current application's runner, holds its target by a checked
// reference, and dies with the target without completing. Durations are seconds; angles are degrees.
#include <functional>

#include "engine/core/Math.h"
#include "engine/tween/AlphaTarget.h"
#include "engine/tween/Tween.h"

namespace Engine {

class SceneObject;
class Trackable;

enum class Space { World, Local };

namespace Tweens {

Tween MoveTo(SceneObject& object, Vector3 to, double seconds, Space space = Space::World);
Tween MoveBy(SceneObject& object, Vector3 offset, double seconds, Space space = Space::World);
/// One coordinate only (0 x, 1 y, 2 z), so that tweens of the other coordinates can run beside it.
Tween MoveAxisTo(SceneObject& object, int axis, float to, double seconds, Space space = Space::World);

/// To a local rotation.
Tween RotateTo(SceneObject& object, Quaternion to, double seconds);
/// Turns by `degrees` about `axis` of the object's own space, from wherever it is when the tween starts.
Tween RotateBy(SceneObject& object, Vector3 axis, float degrees, double seconds);

/// Local scale.
Tween ScaleTo(SceneObject& object, Vector3 to, double seconds);
/// Sets `from` when the tween starts, then goes to `to`.
Tween ScaleFromTo(SceneObject& object, Vector3 from, Vector3 to, double seconds);
/// Swells by `punch` and comes back to the scale it started at.
Tween PunchScale(SceneObject& object, Vector3 punch, double seconds);

/// `target` must also be a Trackable (a component, normally); its tweens are cancelled with its scene object's.
/// Fading a component fades its object: the object's other alpha targets and its children's go to the same end,
/// each from the alpha it has when the tween starts.
Tween AlphaTo(AlphaTarget& target, float to, double seconds);

/// Calls `apply` with a value going from `from` to `to`, for as long as `owner` lives.
Tween Value(Trackable& owner, float from, float to, double seconds, std::function<void(float)> apply);

/// Ends every running tween of `target`; for a scene object also those of its components. With `complete` each
/// jumps to its end and runs its completion. Returns how many were running.
int Kill(Trackable& target, bool complete = false);
/// Running tweens of `target`, counted as Kill counts them.
int Count(Trackable& target);

}  // namespace Tweens
}  // namespace Engine
