// Legacy clips sampled by hand, and the animator's states, triggers and events.
#include <gtest/gtest.h>

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/AlphaTarget.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

// Keeps the alpha in a plain field, so a test can read back what a clip's alpha curve wrote
// through AlphaTarget. It has to sit on the object that the curve's path names.
struct Fade : Component, AlphaTarget {
  float alpha = 1;
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
};

// The empty path means the object that holds the component. Its x runs straight from 0 to 10 over
// the length, so x is ten times the normalised time: 0.25 of a 2 s clip gives 2.5.
ClipPtr MakeClip(std::string name, float length, bool loop = false) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = length;
  clip->loop = loop;
  clip->curves.push_back({"", AnimatedProperty::LocalPositionX, Curve::Linear(0, 0, length, 10)});
  return clip;
}

// Members are built in the order they are declared: the device first, then the root in its scene,
// then the child under the root. The two references are valid only while those objects live.
struct AnimationFixture : ::testing::Test {
  HeadlessDevice device;
  SceneObject& root = device.App().ActiveScene().CreateObject("Panel");
  SceneObject& child = root.CreateChild("Icon");
};

TEST_F(AnimationFixture, SamplingAClipAtNormalisedTimes) {
  auto& fade = child.AddComponent<Fade>();
  // Works on a copy of the helper's clip, so that more curves can be added to it.
  auto clip = std::make_shared<AnimationClip>(*MakeClip("open", 2));
  clip->curves.push_back({"Icon", AnimatedProperty::Alpha, Curve::Linear(0, 1, 2, 0)});
  clip->curves.push_back({"Icon", AnimatedProperty::LocalEulerZ, Curve::Linear(0, 0, 2, 90)});
  // A number drives the active flag: 1 up to 1 s, then down to 0 at 1.2 s. The cases sample at 0.5
  // s and 1.5 s, well away from the slope.
  clip->curves.push_back({"Icon", AnimatedProperty::Active, Curve({{0, 1}, {1, 1}, {1.2f, 0}, {2, 0}})});
  // No object has this path, so the curve must be passed over without disturbing the others.
  clip->curves.push_back({"Missing/Path", AnimatedProperty::LocalScaleX, Curve::Constant(5)});
  auto& animation = root.AddComponent<Animation>();
  // Added first, so the clip under test gets index 1. That tells the order of adding apart from
  // the order of names.
  animation.AddClip(MakeClip("close", 1));
  animation.AddClip(clip);

  ASSERT_EQ(animation.StateCount(), 2);
  EXPECT_EQ(animation.StateAt(1), animation.State("open"));
  EXPECT_EQ(animation.StateAt(2), nullptr);
  auto& state = *animation.State("open");
  EXPECT_EQ(state.Clip().Name(), "open");
  EXPECT_EQ(state.Clip().Length(), 2);

  struct Case {
    float normalized, x, alpha, angle;
    bool active;
  };
  // The clip lasts 2 s, so 0.25 means 0.5 s: x 2.5, alpha 0.75 and an angle of 22.5. The last
  // case, 1.5, lies past the end, and a clip that does not loop holds its final values there.
  for (auto c : {Case{0, 0, 1, 0, true}, Case{0.25f, 2.5f, 0.75f, 22.5f, true}, Case{0.75f, 7.5f, 0.25f, 67.5f, false},
                 Case{1, 10, 0, 90, false}, Case{1.5f, 10, 0, 90, false}}) {
    state.SetNormalizedTime(c.normalized);
    state.SetEnabled(true);
    state.SetWeight(1);
    animation.Sample();
    state.SetEnabled(false);
    SCOPED_TRACE(c.normalized);
    EXPECT_NEAR(root.GetTransform().LocalPosition().x, c.x, 1e-4);
    EXPECT_NEAR(fade.alpha, c.alpha, 1e-4);
    EXPECT_NEAR(child.GetTransform().LocalEulerAngles().z, c.angle, 1e-3);
    EXPECT_EQ(child.ActiveSelf(), c.active);
  }

  // Disabled states are not sampled; a weight below one keeps the rest of the current value.
  animation.Sample();
  EXPECT_NEAR(root.GetTransform().LocalPosition().x, 10, 1e-4);
  state.SetNormalizedTime(0);
  state.SetEnabled(true);
  // The object stands at x 10 and the clip's start gives 0, so half the weight lands on 5.
  state.SetWeight(0.5f);
  animation.Sample();
  EXPECT_NEAR(root.GetTransform().LocalPosition().x, 5, 1e-4);
}

// Idle loops for 1 s with a Tick in the middle, and Open runs once for 0.5 s. The trigger "open"
// works from any state, while "close" works only from Open. No default state is set, and the tests
// expect the first one, Idle.
std::shared_ptr<AnimatorController> DialogController() {
  auto controller = std::make_shared<AnimatorController>();
  auto idle = MakeClip("idle", 1, /*loop=*/true);
  auto open = MakeClip("open", 0.5f);
  auto tick = std::make_shared<AnimationClip>(*idle);
  tick->events.push_back({0.5f, "Tick"});
  auto opened = std::make_shared<AnimationClip>(*open);
  opened->events.push_back({0.25f, "Opened"});
  // Added after the later event on purpose of coverage: the list is not in time order, and both
  // events must still fire.
  opened->events.push_back({0.0f, "Started"});
  controller->clips = {tick, opened};
  AnimatorLayerData layer;
  layer.states.push_back({"Idle", "idle", 1, {}});
  layer.states.push_back({"Open", "open", 1, {{"close", "Idle"}}});
  layer.anyStateTransitions.push_back({"open", "Open"});
  controller->layers.push_back(layer);
  return controller;
}

// The base is complete before these members are built, so root can take the component. Handlers
// count by function name, and their subscriptions go into the bag, so clearing it ends them all.
struct AnimatorFixture : AnimationFixture {
  Animator& animator = root.AddComponent<Animator>();
  std::map<std::string, int> fired;
  CompositeDisposable bag;
  AnimatorFixture() {
    animator.SetController(DialogController());
    for (auto name : {"Tick", "Opened", "Started"})
      animator.OnEvent(name, [this](const AnimationEvent& event) { ++fired[event.function]; }).AddTo(bag);
  }
};

TEST_F(AnimatorFixture, TriggerMovesToTheStateWhoseClipLengthTheCallerWaits) {
  // What a controller's open animation does: find the clip by name, set the speed and the trigger.
  float length = 0;
  for (auto& clip : animator.Clips())
    if (clip->Name() == "open") length = clip->Length();
  EXPECT_EQ(length, 0.5f);
  EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));
  EXPECT_TRUE(animator.HasState(0, Animator::StringToHash("Open")));
  EXPECT_FALSE(animator.HasState(0, Animator::StringToHash("Close")));

  // At speed 2 the 0.5 s clip needs only 0.25 s, which is why half its length is played below. The
  // state reports the animator's speed times its own speed of 1.
  animator.SetSpeed(2);
  animator.SetTrigger("open");
  device.Frame();
  auto state = animator.CurrentState(0);
  EXPECT_EQ(state.shortNameHash, Animator::StringToHash("Open"));
  EXPECT_FALSE(state.loop);
  EXPECT_EQ(state.speed, 2);
  EXPECT_FALSE(animator.IsTriggerSet("open")) << "used up";
  EXPECT_GT(state.normalizedTime, 0);
  EXPECT_LT(state.normalizedTime, 1);

  // The frame above has already moved the state on, so this carries it past its end, and the
  // normalised time reaches at least 1.
  device.Play(length / 2);
  state = animator.CurrentState(0);
  EXPECT_TRUE(state.IsName("Open")) << "a state that does not loop stays";
  EXPECT_GE(state.normalizedTime, 1);
  EXPECT_NEAR(root.GetTransform().LocalPosition().x, 10, 1e-4) << "held at the clip's end";
  EXPECT_EQ(fired["Opened"], 1);
  EXPECT_EQ(fired["Started"], 1);
  device.Play(1);
  EXPECT_EQ(fired["Opened"], 1) << "once per pass";

  animator.SetTrigger("close");
  device.Frame();
  EXPECT_TRUE(animator.CurrentState(0).IsName("Idle"));
}

TEST_F(AnimatorFixture, LoopingEventsFireOncePerPassAndStopWhenDisposedOrInactive) {
  device.Play(3.2);  // passes at 0.5, 1.5, 2.5
  EXPECT_EQ(fired["Tick"], 3);
  EXPECT_TRUE(animator.CurrentState(0).loop);
  // The normalised time of a looping state keeps counting passes and does not wrap at 1. The
  // tolerance allows for time moving in whole frames.
  EXPECT_NEAR(animator.CurrentState(0).normalizedTime, 3.2f, 0.03f);

  root.SetActive(false);
  float before = animator.CurrentState(0).normalizedTime;
  device.Play(2);
  EXPECT_EQ(animator.CurrentState(0).normalizedTime, before);
  root.SetActive(true);

  bag.Clear();
  // The state runs on from about 3.2 to 5.2 and passes the ticks at 3.5 and 4.5, yet the count
  // must stay at 3.
  device.Play(2);
  EXPECT_EQ(fired["Tick"], 3);
}

TEST_F(AnimatorFixture, AHandlerThatDestroysTheObjectIsSafe) {
  // Runs beside the fixture's own counter for the same event and destroys the object while its
  // animator is still sending events. From then on root and animator must not be touched, so only
  // the counts are checked.
  animator.OnEvent("Tick", [this](const AnimationEvent&) { root.Destroy(); }).AddTo(bag);
  device.Play(1);
  EXPECT_EQ(fired["Tick"], 1);
  device.Play(1);
  EXPECT_EQ(fired["Tick"], 1);
}

}  // namespace
