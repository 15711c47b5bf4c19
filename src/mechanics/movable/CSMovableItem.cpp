#include "mechanics/movable/CSMovableItem.h"

#include "engine/physics/Collider.h"
#include "engine/reactive/Streams.h"
#include "engine/tween/Tweens.h"
#include "mechanics/helpers/HitTest.h"
#include "mechanics/helpers/LevelCheck.h"
#include "mechanics/helpers/SystemBase.h"

namespace Zelmora::Tarnwick::Scripts::Systems {

using namespace Helpers;
using Components::CMovableItem;
using Engine::Vector3;

namespace {
constexpr double FinishTravelSeconds = 0.15;
}

Engine::Task<> CSMovableItem::OnSystemEnable() {
  _input = co_await Await<AppManagers::MInput>();
  _camera = co_await Await<AppManagers::MCamera>();
}

float CSMovableItem::Remap(float val, float from1, float to1, float from2, float to2) {
  return from2 + (val - from1) / (to1 - from1) * (to2 - from2);
}

Vector3 CSMovableItem::WorldPoint(Vector3 screen) const { return ScreenToWorld(_camera.TryGet(), screen); }

bool CSMovableItem::Follows(const CMovableItem& item) const {
  return item.IsBeginMove.Value() && _grabbed.TryGet() == &item;
}

// A free item dragged under a control or off the screen could never be pressed again, so it goes only where a finger
// still reaches its middle; against an edge it slides along it.
void CSMovableItem::FollowWithinReach(Engine::Transform& transform, Vector3 to) const {
  const Vector3 from = transform.LocalPosition();
  for (Vector3 candidate : {to, Vector3(to.x, from.y, 0), Vector3(from.x, to.y, 0)}) {
    transform.SetLocalPosition(candidate);
    if (Reachable(_camera.TryGet(), transform.Position())) return;
  }
  transform.SetLocalPosition(from);
}

void CSMovableItem::Grab(CMovableItem& item) {
  _grabbed = &item;
  _position = item.GetTransform().LocalPosition();
}

void CSMovableItem::OnComponentRegistered(CMovableItem& item) {
  if (!LevelCheck(item)
           .Require(!item.GetScaled() || item.GetMin() != item.GetMax(), "CMovableItem._min, _max",
                    "must differ when _scaled is set")
           .Require(_input && _camera, "CMovableItem", "its managers are missing")
           .Passed())
    return;
  auto& bag = item.LifetimeDisposables;
  auto& transform = item.GetTransform();
  auto starts = [&](bool mode) {
    return _input->OnInputStart.Where([&item, mode](const Vector3&) { return mode && item.IsBeginMove.Value(); });
  };
  auto holds = [&](bool mode) {
    return _input->OnInputHold.Where([this, &item, mode](const Vector3&) { return mode && Follows(item); });
  };

  starts(item.GetAllAxis())
      .Subscribe([this, &item](Vector3 at) {
        Grab(item);
        auto p = WorldPoint(at);
        _startPosX = p.x - _position.x;
        _startPosY = p.y - _position.y;
      })
      .AddTo(bag);
  holds(item.GetAllAxis())
      .Subscribe([this, &transform](Vector3 at) {
        auto p = WorldPoint(at);
        FollowWithinReach(transform, {p.x - _startPosX, p.y - _startPosY, 0});
      })
      .AddTo(bag);

  starts(item.GetXAxis())
      .Subscribe([this, &item](Vector3 at) {
        Grab(item);
        _startPosX = WorldPoint(at).x - _position.x;
        _startPosY = _position.y;
      })
      .AddTo(bag);
  holds(item.GetXAxis())
      .Subscribe([this, &item, &transform](Vector3 at) {
        float x = WorldPoint(at).x - _startPosX;
        float min = item.GetMin(), max = item.GetMax();
        if (_position.x < 0) {
          if (x < max)
            x = max;
          else if (x > min)
            x = min;
        } else if (_position.x > 0) {
          if (x > max)
            x = max;
          else if (x < min)
            x = min;
        }
        transform.SetLocalPosition({x, _startPosY, 0});
      })
      .AddTo(bag);

  starts(item.GetYAxis())
      .Subscribe([this, &item](Vector3 at) {
        Grab(item);
        _startPosX = _position.x;
        _startPosY = WorldPoint(at).y - _position.y;
      })
      .AddTo(bag);
  holds(item.GetYAxis())
      .Subscribe([this, &item, &transform](Vector3 at) {
        float y = WorldPoint(at).y - _startPosY;
        if (y > item.GetMax())
          y = item.GetMax();
        else if (y < item.GetMin())
          y = item.GetMin();
        transform.SetLocalPosition({_startPosX, y, 0});
      })
      .AddTo(bag);

  // A release ends the grab, so a later press that this system does not see starts from nothing.
  item.IsBeginMove.Where([](bool pressed) { return !pressed; })
      .Subscribe([this, &item] {
        if (_grabbed.TryGet() == &item) _grabbed = nullptr;
      })
      .AddTo(bag);

  if (item.GetScaled())
    Engine::EveryFrame()
        .Subscribe([&item, &transform] {
          auto* scaled = item.GetScaled();
          if (!scaled) return;
          float r = Remap(transform.Position().y, item.GetMin(), item.GetMax(), 0, 1);
          scaled->GetTransform().SetLocalScale({1, r, 1});
        })
        .AddTo(bag);
  // Last: disabling the item clears its bag, this subscription's too. A done item on the x axis (the distance goal's)
  // first glides to the far end of its track, so that wherever the finger let each door go past its goal, both end
  // out of sight alike.
  item.IsEndMove.Where([](bool done) { return done; })
      .Subscribe([&item] {
        if (item.GetXAxis())
          Engine::Tweens::MoveAxisTo(item.Owner(), 0, item.GetMax(), FinishTravelSeconds, Engine::Space::Local);
        item.Disable();
      })
      .AddTo(bag);
}

void CSMovableItem::OnComponentUnregistered(CMovableItem& item) {
  if (_grabbed.TryGet() == &item) _grabbed = nullptr;
  item.LifetimeDisposables.Clear();
}

}  // namespace Zelmora::Tarnwick::Scripts::Systems
