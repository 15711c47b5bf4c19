/*
 * Turns the frame's touches into calls on PointerTarget behaviours. A beginning touch is cast as a
 * ray into the PhysicsWorld and the collider it hits is remembered by finger; an ended or canceled
 * touch takes that entry out again and delivers the up. Moved and stationary touches send nothing.
 */
#include "engine/physics/ColliderPointerEvents.h"

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerTarget.h"
#include "engine/physics/ScreenToWorld.h"

namespace Engine {

ColliderPointerEvents::ColliderPointerEvents() {
  _stage = Application::Current().OnStage(FrameStage::Pointer, [this] { Update(); });
}

ColliderPointerEvents::~ColliderPointerEvents() {
  if (Application::Exists()) Application::Current().RemoveStage(_stage);
}

ColliderPointerEvents& ColliderPointerEvents::Current() {
  return Application::Current().Static<ColliderPointerEvents>();
}

void ColliderPointerEvents::Update() {
  // The loop walks a copy, so a change to the input's touch list during a handler does not disturb
  // it.
  for (const Touch& touch : std::vector<Touch>(Input::Current().Touches())) {
    if (touch.phase == TouchPhase::Began) {
      // Drops a press whose end was never seen. Otherwise a new press that hits nothing would
      // leave the old entry, and its release would reach the old collider.
      _pressed.erase(touch.fingerId);
      std::optional<Ray> ray;
      if (_camera)
        ray = _camera->ScreenPointToRay(touch.position);
      else if (auto* main = Camera::Main())
        ray = main->ScreenPointToRay(touch.position);
      if (!ray) continue;
      auto hit = PhysicsWorld::Current().Raycast(*ray, _mask);
      if (!hit) continue;
      _pressed[touch.fingerId] = hit->collider;
      Deliver(*hit->collider, touch, true);
    } else if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) {
      auto found = _pressed.find(touch.fingerId);
      if (found == _pressed.end()) continue;
      auto pressed = found->second;
      _pressed.erase(found);
      if (auto* collider = pressed.TryGet(); collider && !collider->IsDestroyed()) Deliver(*collider, touch, false);
    }
  }
}

void ColliderPointerEvents::Deliver(Collider& collider, const Touch& touch, bool down) {
  // Collected first as Refs because a handler may destroy or disable a sibling behaviour. Each one
  // is resolved and checked again just before its call, and the collider itself is not used after
  // this list is built.
  std::vector<Ref<Behaviour>> targets;
  for (auto* behaviour : collider.Owner().GetComponents<Behaviour>())
    if (dynamic_cast<PointerTarget*>(behaviour)) targets.emplace_back(behaviour);
  for (auto& ref : targets) {
    auto* behaviour = ref.TryGet();
    if (!behaviour || !behaviour->IsActiveAndEnabled()) continue;
    auto* target = dynamic_cast<PointerTarget*>(behaviour);
    // A handler that throws is logged, and the remaining targets still get the event.
    try {
      down ? target->OnPointerDown(touch) : target->OnPointerUp(touch);
    } catch (...) {
      Logger::CurrentException(down ? "OnPointerDown" : "OnPointerUp");
    }
  }
}

}  // namespace Engine
