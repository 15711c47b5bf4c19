// Colliders: layer-masked ray tests and the frontmost choice, triggers per physics step, and pointer events.
#include <gtest/gtest.h>

#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ColliderPointerEvents.h"
#include "engine/physics/LayerTable.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PointerTarget.h"
#include "engine/physics/ScreenToWorld.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

/// A camera at z = -10 looking along +z, 100 screen pixels a world unit, the screen's origin at the world's.
struct FakeCamera : ScreenToWorld {
  // Every ray runs parallel to z, so depth never changes which x and y a pointer hits. A press at
  // pixel {300, 0} becomes a ray from {3, 0, -10} and meets a box placed at x = 3.
  Ray ScreenPointToRay(Vector2 screen) const override { return {{screen.x / 100, screen.y / 100, -10}, {0, 0, 1}}; }
};

struct PhysicsFixture : ::testing::Test {
  HeadlessDevice device;
  FakeCamera camera;
  PhysicsFixture() { ColliderPointerEvents::Current().SetWorldCamera(&camera); }
  // The pointer events keep only a raw pointer to the camera member, so it is taken back here,
  // before the members are destroyed.
  ~PhysicsFixture() override { ColliderPointerEvents::Current().SetWorldCamera(nullptr); }

  // Puts a box centred on the given point: the default size of 1 by 1 reaches half a unit to each
  // side. The reference belongs to the object in the app's scene and must not be used once that
  // object is destroyed.
  BoxCollider& Box(const char* name, Vector3 at, const char* layer = "Default", Vector2 size = {1, 1}) {
    auto& object = device.App().CreateObject(name);
    object.GetTransform().SetPosition(at);
    object.SetLayer(LayerTable::Current().NameToLayer(layer));
    auto& box = object.AddComponent<BoxCollider>();
    box.SetSize(size);
    return box;
  }
  static std::string HitName(const std::optional<RaycastHit>& hit) {
    return hit ? hit->collider->Owner().Name() : "none";
  }
};

TEST_F(PhysicsFixture, RayTestsHonourTheMaskAndTakeTheFrontmost) {
  Box("Back", {0, 0, 5}, "Button");
  Box("Front", {0, 0, 1}, "Deactivate");
  // The case that allows both layers expects Front, so between equal depths the collider enabled
  // first wins.
  Box("Twin", {0, 0, 1}, "Deactivate");  // same depth, enabled later
  auto& circle = device.App().CreateObject("Round").AddComponent<CircleCollider>();
  circle.Owner().GetTransform().SetPosition({3, 0, 0});
  circle.Owner().GetTransform().SetLocalScale({2, 2, 1});  // radius 1
  struct Case {
    Vector2 point;
    std::initializer_list<std::string> layers;
    std::string expected;
  };
  // Boxes end at x = 0.5, so 0.6 misses them. The circle covers x from 2 to 4, so 3.9 hits it, but
  // only when its Default layer is in the mask.
  const Case cases[] = {
      {{0, 0}, {"Button", "Deactivate"}, "Front"},
      {{0, 0}, {"Button"}, "Back"},
      {{0.6f, 0}, {"Button", "Deactivate"}, "none"},
      {{3.9f, 0}, {"Default"}, "Round"},
      {{3.9f, 0}, {"Button"}, "none"},
  };
  auto& world = PhysicsWorld::Current();
  // The ray starts in front of everything and points along +z, so its nearest hit is also the
  // collider with the lowest z. That is why both queries must give the same name.
  for (auto& test : cases) {
    const Ray ray{{test.point, -10}, {0, 0, 1}};
    EXPECT_EQ(HitName(world.Raycast(ray, LayerMask::FromNames(test.layers))), test.expected);
    EXPECT_EQ(HitName(world.OverlapPoint(test.point, LayerMask::FromNames(test.layers))), test.expected);
  }
  EXPECT_THROW(LayerMask::FromNames({"NoSuchLayer"}), std::invalid_argument);
  // With no mask given, Back, Front and Twin are all hit; Round lies off to the side at x = 3.
  EXPECT_EQ(world.RaycastAll({{0, 0, -10}, {0, 0, 1}}).size(), 3u);
}

TEST_F(PhysicsFixture, TriggersReportEnterAndExitOncePerPairAfterTheStep) {
  auto& trigger = Box("Slot", {5, 0, 0});
  trigger.SetIsTrigger(true);
  auto& item = Box("Item", {0, 0, 0}, "PickedItem", {0.5f, 0.5f});
  std::vector<std::string> log;
  trigger.OnTriggerEnter.Subscribe([&](Ref<Collider> other) { log.push_back("enter " + other->Owner().Name()); });
  trigger.OnTriggerExit.Subscribe([&](Ref<Collider> other) { log.push_back("exit " + other->Owner().Name()); });
  item.OnTriggerEnter.Subscribe([&](Ref<Collider> other) { log.push_back("item in " + other->Owner().Name()); });
  device.Frames(3);
  EXPECT_TRUE(log.empty());
  // Slot covers x from 4.5 to 5.5 and the item now covers 5.25 to 5.75, so they overlap. The exact
  // comparison below also shows that the later frames do not report the same pair again.
  item.GetTransform().SetPosition({5.5f, 0, 0});
  device.Frames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"enter Item", "item in Slot"}));
  // Switching the item off ends the overlap without any movement. Only the slot listens for exits,
  // so the log grows from two entries to three.
  item.Owner().SetActive(false);
  device.Frames(2);
  EXPECT_EQ(log.back(), "exit Item");
  EXPECT_EQ(log.size(), 3u);
}

/// Moves its object to the finger each frame, as a dragged item does, and remembers the trigger it is over.
struct Follower : Behaviour {
  // Set by the test's enter handler and not cleared on exit, which is enough here because the item
  // meets a single slot once.
  Collider* entered = nullptr;
  bool droppedInside = false;
  void EveryFrame() override {
    if (auto* touch = Input::Current().FindTouch(0)) {
      GetTransform().SetPosition({touch->position / 100.0f, 0});
      // Judged in the very frame that shows the finger lifting, so it is true only if the enter
      // event arrived before this line ran.
      if (touch->phase == TouchPhase::Ended) droppedInside = entered != nullptr;
    }
  }
};

TEST_F(PhysicsFixture, AFastDragEndingOnATriggerEntersItBeforeTheFingerLifts) {
  Box("Slot", {9, 0, 0}).SetIsTrigger(true);
  auto& item = Box("Item", {0, 0, 0}, "PickedItem", {0.2f, 0.2f});
  auto& follower = item.Owner().AddComponent<Follower>();
  item.OnTriggerEnter.Subscribe([&](Ref<Collider> other) { follower.entered = &*other; });
  device.Press({0, 0});
  device.Frame();
  // Pixel 900 is x = 9, the centre of the slot. The move and the release are both queued before
  // the next frame, so the item must get a physics step at its new place before the Ended phase
  // reaches it.
  device.Move({900, 0});  // one frame from one end to the other, and lifted in the same batch
  device.Release({900, 0});
  device.PlayUntilLifted();
  EXPECT_TRUE(follower.droppedInside);
}

struct Pressable : Behaviour, PointerTarget {
  // Borrowed from the test and without a default, so it has to be set as soon as the component is
  // added.
  std::vector<std::string>* log;
  void OnPointerDown(const Touch&) override { log->push_back("down " + Owner().Name()); }
  void OnPointerUp(const Touch&) override { log->push_back("up " + Owner().Name()); }
};

TEST_F(PhysicsFixture, PointerUpGoesToWhereThePressBegan) {
  std::vector<std::string> log;
  for (auto* box : {&Box("Near", {0, 0, 1}), &Box("Far", {0, 0, 2}), &Box("Other", {3, 0, 0})})
    box->Owner().AddComponent<Pressable>().log = &log;
  // The finger lifts over Other, yet the up goes to Near, where it went down. Far lies behind Near
  // and hears nothing, and the tap at {700, 700} meets no box at all.
  device.Drag({0, 0}, {300, 0});
  device.Tap({300, 0});
  device.Tap({700, 700});
  EXPECT_EQ(log, (std::vector<std::string>{"down Near", "up Near", "down Other", "up Other"}));

  log.clear();
  auto& near = *device.App().ActiveScene().Find("Near");
  device.Press({0, 0});
  device.Frame();
  near.Destroy();  // destroyed while pressed: no up, and no crash
  device.Release({0, 0});
  device.PlayUntilLifted();
  device.Frame();
  EXPECT_EQ(log, (std::vector<std::string>{"down Near"}));
}

}  // namespace
