/*
 * Answers ray and point queries by walking the registered colliders, and once a physics step
 * compares the overlapping pairs with those of the step before to raise trigger events. Colliders
 * register themselves when enabled and leave when disabled. Shapes are asked for afresh in each
 * query, so results follow the transforms as they stand at that moment.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Application.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ShapeTests.h"

namespace Engine {

PhysicsWorld::PhysicsWorld() {
  _stage = Application::Current().OnStage(FrameStage::PhysicsStep, [this] { UpdateTriggers(); });
}

// The stage callback captures this, so it has to be removed before the world goes, unless the
// application no longer exists.
PhysicsWorld::~PhysicsWorld() {
  if (Application::Exists()) Application::Current().RemoveStage(_stage);
}

PhysicsWorld& PhysicsWorld::Current() { return Application::Current().Static<PhysicsWorld>(); }

void PhysicsWorld::Add(Collider& collider) {
  Ref<Collider> ref(collider);
  // A second Add keeps the one entry and its place, which the queries use to break ties.
  if (std::find(_colliders.begin(), _colliders.end(), ref) == _colliders.end()) _colliders.push_back(ref);
}

void PhysicsWorld::Remove(Collider& collider) { std::erase(_colliders, Ref<Collider>(collider)); }

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, LayerMask mask) const {
  std::vector<RaycastHit> hits;
  for (auto& ref : _colliders) {
    auto* collider = ref.TryGet();
    if (!collider || !collider->IsActiveAndEnabled() || !mask.Contains(collider->Layer())) continue;
    const ColliderShape shape = collider->WorldShape();
    if (std::abs(ray.direction.z) < 1e-9f) continue;  // a ray along the plane meets no flat shape
    // Solves origin.z + t * direction.z = shape.z. From z = -10 to a shape at z = 0, direction z 1
    // gives t = 10 and direction z 2 gives t = 5. A negative t lies behind the origin and is
    // skipped; zero counts as a hit.
    const float t = (shape.z - ray.origin.z) / ray.direction.z;
    if (t < 0) continue;
    const Vector3 point = ray.GetPoint(t);
    if (ShapeContains(shape, {point.x, point.y})) hits.push_back({ref, point, t});
  }
  // The sort must be stable so that hits at equal distance stay in the order their colliders were
  // enabled.
  std::stable_sort(hits.begin(), hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return hits;
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, LayerMask mask) const {
  auto hits = RaycastAll(ray, mask);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

std::optional<RaycastHit> PhysicsWorld::OverlapPoint(Vector2 point, LayerMask mask) const {
  std::optional<RaycastHit> best;
  for (auto& ref : _colliders) {
    auto* collider = ref.TryGet();
    if (!collider || !collider->IsActiveAndEnabled() || !mask.Contains(collider->Layer())) continue;
    const ColliderShape shape = collider->WorldShape();
    if (!ShapeContains(shape, point)) continue;
    // The strict comparison leaves an equal z with the collider found first.
    if (!best || shape.z < best->point.z) best = RaycastHit{ref, {point, shape.z}, 0};
  }
  return best;
}

void PhysicsWorld::UpdateTriggers() {
  std::vector<Ref<Collider>> live;
  std::vector<ColliderShape> shapes;
  for (auto& ref : _colliders)
    if (auto* collider = ref.TryGet(); collider && collider->IsActiveAndEnabled()) {
      live.push_back(ref);
      shapes.push_back(collider->WorldShape());
    }
  // Each unordered pair is tested once, and two colliders that are both plain are passed over.
  // Planes are ignored here, so a trigger also meets colliders at another z.
  std::vector<std::pair<Ref<Collider>, Ref<Collider>>> touching;
  for (std::size_t i = 0; i < live.size(); ++i)
    for (std::size_t j = i + 1; j < live.size(); ++j)
      if ((live[i]->IsTrigger() || live[j]->IsTrigger()) && ShapesOverlap(shapes[i], shapes[j]))
        touching.emplace_back(live[i], live[j]);

  // Pairs match in either order: a collider that was disabled and enabled again moves to the end
  // of the list, which can swap the two ends of a pair.
  auto contains = [](auto& pairs, auto& pair) {
    return std::any_of(pairs.begin(), pairs.end(), [&](auto& other) {
      return (other.first == pair.first && other.second == pair.second) ||
             (other.first == pair.second && other.second == pair.first);
    });
  };
  auto previous = std::move(_touching);
  _touching = touching;
  // Handlers may destroy or disable colliders; each raise checks that both ends are still there.
  for (auto& pair : previous)
    if (!contains(touching, pair)) {
      // Exits go out before enters. The check is repeated for the second raise because the first
      // handler may have destroyed either collider.
      if (pair.first && pair.second) pair.first->OnTriggerExit.OnNext(pair.second);
      if (pair.first && pair.second) pair.second->OnTriggerExit.OnNext(pair.first);
    }
  for (auto& pair : touching)
    if (!contains(previous, pair)) {
      if (pair.first && pair.second) pair.first->OnTriggerEnter.OnNext(pair.second);
      if (pair.first && pair.second) pair.second->OnTriggerEnter.OnNext(pair.first);
    }
}

}  // namespace Engine
