// Deferred actions of the scene-object base, and the scene-tree helpers.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "foundation/scene/BaseSceneObject.h"
#include "foundation/scene/SceneObjectExtensions.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace Tests {

// Tests the deferred actions and triggers of the scene-object base, then the helpers that walk,
// name and empty a scene tree. Screen opens the base's members to the tests and stores each
// trigger it receives. The deferred actions only bump a counter, so its value after each stretch
// of time tells when they ran. Removal is checked both before and after a frame, because children
// leave the tree at once but are freed later.
struct Screen final : BaseSceneObject {
  using BaseSceneObject::Call;
  using BaseSceneObject::Trigger;
  using BaseSceneObject::WaitForFrames;
  using BaseSceneObject::WaitingForInitialize;
  std::vector<TriggerMark> marks;
  void OnTrigger(TriggerMark mark) override { marks.push_back(mark); }
};

TEST(BaseSceneObject, DeferredActionsRunAtOnceOnAnInactiveObjectAndLaterOnAnActiveOne) {
  HeadlessDevice device;
  auto& object = device.App().CreateObject("Screen");
  auto& screen = object.AddComponent<Screen>();
  int runs = 0;
  screen.WaitForFrames(0, [&] { ++runs; });
  EXPECT_EQ(runs, 1) << "no frames to wait runs it before returning";
  screen.Call(2, [&] { ++runs; });
  // The delay is two seconds: 1.5 falls short of it, and the 0.6 below brings the total to 2.1.
  device.Play(1.5);
  EXPECT_EQ(runs, 1);
  device.Play(0.6);
  EXPECT_EQ(runs, 2);
  object.SetActive(false);
  // An inactive object cannot wait, so the action runs inside the call, and the returned handle is
  // invalid because nothing is left pending.
  EXPECT_FALSE(screen.Call(2, [&] { ++runs; }).Valid());
  EXPECT_EQ(runs, 3);
  object.SetActive(true);
  bool ready = false;
  // The condition is polled as frames pass: three frames with `ready` false do nothing, and the
  // first frame after it turns true runs the action.
  screen.WaitingForInitialize(
      "waiting", [&] { return ready; }, [&] { ++runs; });
  device.Frames(3);
  EXPECT_EQ(runs, 3);
  ready = true;
  device.Frame();
  EXPECT_EQ(runs, 4);
  // A missing condition is refused at the call, before any waiting begins.
  EXPECT_THROW(screen.WaitingForInitialize("nothing", nullptr, [] {}), std::invalid_argument);
}

TEST(BaseSceneObject, TriggersReachEveryLiveInstance) {
  HeadlessDevice device;
  auto& first = device.App().CreateObject("A").AddComponent<Screen>();
  auto& second = device.App().CreateObject("B").AddComponent<Screen>();
  // The sender receives its own trigger too, once, like every other instance.
  first.Trigger(TriggerMark::FullHp);
  EXPECT_EQ(second.marks, std::vector<TriggerMark>{TriggerMark::FullHp});
  EXPECT_EQ(first.marks, std::vector<TriggerMark>{TriggerMark::FullHp});
}

TEST(SceneObjectExtensions, ChildrenLastToFirstAndHierarchyNames) {
  HeadlessDevice device;
  auto& root = device.App().CreateObject("Root");
  auto& panel = SceneObjectExtensions::CreateEmptyChild(root, "Panel");
  SceneObjectExtensions::CreateEmptyChild(root, "Other");
  std::vector<std::string> seen;
  // Panel was created first and is seen last.
  SceneObjectExtensions::GetChildren(&root, nullptr, [&](SceneObject& child) { seen.push_back(child.Name()); });
  EXPECT_EQ(seen, (std::vector<std::string>{"Other", "Panel"}));
  EXPECT_EQ(SceneObjectExtensions::GetFullHierarchyName(&panel, "/"), "Root/Panel");
  EXPECT_EQ(SceneObjectExtensions::GetFullHierarchyName(&root, "/"), "Root");
  // Only children for which the predicate returns true are removed, so Panel stays for now.
  SceneObjectExtensions::RemoveAllChildren(root, [](SceneObject& child) { return child.Name() == "Other"; });
  EXPECT_EQ(root.ChildCount(), 1) << "the predicate chooses what goes";
  SceneObjectExtensions::RemoveAllChildren(root);
  EXPECT_EQ(root.ChildCount(), 0) << "the children leave at once, before they are freed";
  EXPECT_EQ(root.Find("Panel"), nullptr);
  // No frame has run since the removal, so the object can still be read and is only marked as
  // destroyed.
  EXPECT_TRUE(panel.IsDestroyed());
  // Created between the removal and the freeing. It gets index 0 because the old children no
  // longer count, and the frame below must not take it along with them.
  auto& fresh = root.CreateChild("Fresh");
  EXPECT_EQ(fresh.SiblingIndex(), 0);
  device.Frame();
  EXPECT_EQ(root.ChildCount(), 1);
  EXPECT_EQ(&root.Child(0), &fresh);
}

}  // namespace Tests

namespace Tests {

// A null target yields an empty string and one logged error instead of an exception.
TEST(SceneObjectExtensions, TheHierarchyNameOfNothingIsAnErrorAndNothing) {
  HeadlessDevice device;
  LogRecording log;
  EXPECT_EQ(SceneObjectExtensions::GetFullHierarchyName(nullptr, "/"), "");
  EXPECT_EQ(log.Errors(), std::vector<std::string>{"Target transrom is null"});
}

}  // namespace Tests
