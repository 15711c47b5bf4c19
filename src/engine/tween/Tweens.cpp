/*
 * Builds each kind of tween from two closures, one that reads the start values and one that sets
 * the target at an eased progress, and hands them to Start, which registers the state with the
 * current application's runner. The start closure runs on the first step after the delay, so
 * tweens begin from wherever the target is by then. The closures use plain pointers, which holds
 * because the state checks that the target is alive before it runs either one.
 */
#include "engine/tween/Tweens.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenRunner.h"

namespace Engine::Tweens {

namespace {

// A component's tweens are filed under its scene object's liveness, which lets a kill on the
// object find them; other targets own themselves.
const Liveness* OwnerOf(Trackable& target) {
  if (auto* component = dynamic_cast<Component*>(&target)) return component->Owner().Life().get();
  return target.Life().get();
}

// The state is queued before the caller chains its setters. That works because the runner steps it
// only later, and the returned handle shares the same state.
Tween Start(Trackable& target, double seconds, std::function<void()> begin, std::function<void(float)> apply) {
  auto state = std::make_shared<detail::TweenState>();
  state->target = target.Life();
  state->owner = OwnerOf(target);
  state->duration = seconds;
  state->begin = std::move(begin);
  state->apply = std::move(apply);
  TweenRunner::Of(Application::Current()).Add(state);
  return Tween(state);
}

Vector3 PositionOf(const SceneObject& object, Space space) {
  return space == Space::World ? object.GetTransform().Position() : object.GetTransform().LocalPosition();
}

void SetPosition(SceneObject& object, Space space, Vector3 position) {
  if (space == Space::World)
    object.GetTransform().SetPosition(position);
  else
    object.GetTransform().SetLocalPosition(position);
}

// Exact at both ends: a * 0 + b is b.
template <class T>
T Mix(T a, T b, float t) {
  return a * (1 - t) + b * t;
}

// Each tween keeps its start values in a shared block, since the closures are copied into the state.
template <class T>
struct Span {
  T from{}, to{};
};

// What an alpha tween drives beside its target: the object's other alpha targets and those below it.
struct Follower {
  // The checked reference guards the raw `alpha` pointer beside it, which points into the same
  // component and may be used only while that reference holds.
  Ref<Component> component;
  AlphaTarget* alpha;
  float from;
};

// A target that covers its subtree already passes its alpha down, so nothing at or below it follows on its own.
void CollectFollowers(const SceneObject& object, const Component& target, std::vector<Follower>& into) {
  // A covering target is looked for in a pass of its own, so the result does not depend on the
  // order of the components.
  for (auto& component : object.Components()) {
    auto* alpha = dynamic_cast<AlphaTarget*>(component.get());
    if (alpha && alpha->CoversSubtree() && component.get() != &target) {
      into.push_back({component.get(), alpha, alpha->Alpha()});
      // Collecting more here would fade things twice: a child at 0.5 under a group at 0.5 shows at
      // 0.25.
      return;
    }
  }
  // The tween's own target is left out because AlphaTo sets it directly.
  for (auto& component : object.Components())
    if (auto* alpha = dynamic_cast<AlphaTarget*>(component.get()); alpha && component.get() != &target)
      into.push_back({component.get(), alpha, alpha->Alpha()});
  for (auto& child : object.Children()) CollectFollowers(*child, target, into);
}

}  // namespace

Tween MoveTo(SceneObject& object, Vector3 to, double seconds, Space space) {
  auto span = std::make_shared<Span<Vector3>>();
  span->to = to;
  // Capturing the reference with [=] would copy the scene object itself, so the closures take a
  // pointer.
  SceneObject* target = &object;  // only used while the tween's liveness check passes
  return Start(
      object, seconds, [=] { span->from = PositionOf(*target, space); },
      [=](float t) { SetPosition(*target, space, Mix(span->from, span->to, t)); });
}

Tween MoveBy(SceneObject& object, Vector3 offset, double seconds, Space space) {
  auto span = std::make_shared<Span<Vector3>>();
  SceneObject* target = &object;
  return Start(
      object, seconds,
      [=] {
        span->from = PositionOf(*target, space);
        // The end is worked out at the start, not at the call: an object that drifts from x = 3 to
        // 5 during the delay and has offset 2 ends at 7.
        span->to = span->from + offset;
      },
      [=](float t) { SetPosition(*target, space, Mix(span->from, span->to, t)); });
}

Tween MoveAxisTo(SceneObject& object, int axis, float to, double seconds, Space space) {
  // Checked at the call, where the caller can catch it; the closures index vectors with it frames
  // later.
  if (axis < 0 || axis > 2) throw std::invalid_argument("MoveAxisTo: axis must be 0, 1 or 2");
  auto span = std::make_shared<Span<float>>();
  span->to = to;
  SceneObject* target = &object;
  return Start(
      object, seconds, [=] { span->from = PositionOf(*target, space)[axis]; },
      [=](float t) {
        // The position is read afresh on each step and only one coordinate replaced, so what other
        // tweens did to the rest survives.
        Vector3 position = PositionOf(*target, space);
        position[axis] = Mix(span->from, span->to, t);
        SetPosition(*target, space, position);
      });
}

Tween RotateTo(SceneObject& object, Quaternion to, double seconds) {
  auto span = std::make_shared<Span<Quaternion>>();
  span->to = to;
  SceneObject* target = &object;
  return Start(
      object, seconds, [=] { span->from = target->GetTransform().LocalRotation(); },
      [=](float t) {
        // slerp takes the shorter arc and may reach the end as its negated quaternion, so both
        // ends use the stored values. Progress beyond 0..1 from an overshooting ease still goes
        // through slerp.
        Quaternion rotation = t == 0 ? span->from : t == 1 ? span->to : glm::slerp(span->from, span->to, t);
        target->GetTransform().SetLocalRotation(rotation);
      });
}

Tween RotateBy(SceneObject& object, Vector3 axis, float degrees, double seconds) {
  auto span = std::make_shared<Span<Quaternion>>();
  // angleAxis needs a unit axis, so `axis` must have a length other than zero.
  Vector3 unitAxis = glm::normalize(axis);
  SceneObject* target = &object;
  return Start(
      object, seconds, [=] { span->from = target->GetTransform().LocalRotation(); },
      [=](float t) {
        // Multiplying on the right turns about the object's own axis. Scaling the angle instead of
        // blending two rotations keeps full turns: 720 degrees at t = 0.25 is 180, where a blend
        // would see no turn at all.
        target->GetTransform().SetLocalRotation(span->from * glm::angleAxis(glm::radians(degrees * t), unitAxis));
      });
}

Tween ScaleTo(SceneObject& object, Vector3 to, double seconds) {
  auto span = std::make_shared<Span<Vector3>>();
  span->to = to;
  SceneObject* target = &object;
  return Start(
      object, seconds, [=] { span->from = target->GetTransform().LocalScale(); },
      [=](float t) { target->GetTransform().SetLocalScale(Mix(span->from, span->to, t)); });
}

Tween ScaleFromTo(SceneObject& object, Vector3 from, Vector3 to, double seconds) {
  SceneObject* target = &object;
  // Both ends are given, so nothing is read from the object; it keeps its present scale until the
  // delay has passed.
  return Start(
      object, seconds, [=] { target->GetTransform().SetLocalScale(from); },
      [=](float t) { target->GetTransform().SetLocalScale(Mix(from, to, t)); });
}

Tween PunchScale(SceneObject& object, Vector3 punch, double seconds) {
  auto span = std::make_shared<Span<Vector3>>();
  SceneObject* target = &object;
  return Start(
      object, seconds, [=] { span->from = target->GetTransform().LocalScale(); },
      [=](float t) {
        // Half a sine wave, 1 at t = 0.5: scale 1 with punch 0.2 peaks at 1.2. The ends are forced
        // to 0 because the sine of a float pi is not exactly 0. As t is eased, the default ease
        // peaks at about 29% of the duration.
        float swell = t <= 0 || t >= 1 ? 0 : std::sin(std::numbers::pi_v<float> * t);
        target->GetTransform().SetLocalScale(span->from + punch * swell);
      });
}

Tween AlphaTo(AlphaTarget& target, float to, double seconds) {
  // AlphaTarget carries no liveness of its own, so this casts across to the class that does;
  // without it the tween could not tell when its target dies.
  auto* trackable = dynamic_cast<Trackable*>(&target);
  if (!trackable) throw std::invalid_argument("AlphaTo: the alpha target is not a Trackable");
  auto span = std::make_shared<Span<float>>();
  span->to = to;
  auto followers = std::make_shared<std::vector<Follower>>();
  AlphaTarget* alpha = &target;
  auto* component = dynamic_cast<Component*>(&target);
  return Start(
      *trackable, seconds,
      [=] {
        // Followers are gathered here too, so children added during the delay fade along, while
        // those added later do not.
        span->from = alpha->Alpha();
        followers->clear();
        if (component && component->HasOwner() && !alpha->CoversSubtree())
          CollectFollowers(component->Owner(), *component, *followers);
      },
      [=](float t) {
        alpha->SetAlpha(Mix(span->from, span->to, t));
        // Each follower goes from its own alpha to the shared end: fading to 0, one that began at
        // 0.4 is at 0.2 when t is 0.5. Those destroyed meanwhile are skipped.
        for (auto& follower : *followers)
          if (follower.component) follower.alpha->SetAlpha(Mix(follower.from, span->to, t));
      });
}

Tween Value(Trackable& owner, float from, float to, double seconds, std::function<void(float)> apply) {
  // Both ends are known, so there is no start closure and Begin skips it. `apply` must hold a
  // function, since calling an empty one throws.
  return Start(owner, seconds, nullptr, [=, apply = std::move(apply)](float t) { apply(Mix(from, to, t)); });
}

int Kill(Trackable& target, bool complete) {
  // The runner compares the address of this liveness with each tween's target and owner, so a
  // component ends only its own tweens.
  return TweenRunner::Of(Application::Current()).Kill(*target.Life(), complete);
}

int Count(Trackable& target) { return TweenRunner::Of(Application::Current()).Count(*target.Life()); }

}  // namespace Engine::Tweens
