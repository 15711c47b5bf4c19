// Tweens on the stepped clock: timing, loops, clocks, cancellation, and dying with their target.
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

// A minimal alpha target that is also a component, so that a tween on it can be tied to the object
// that owns it. The value is stored unchanged, and tests read exactly what the tween wrote.
struct Fade : Component, AlphaTarget {
  float alpha = 1;
  float Alpha() const override { return alpha; }
  void SetAlpha(float value) override { alpha = value; }
};

// Members are built in declaration order, so device must stay above object, whose initialiser uses
// it.
struct TweenFixture : ::testing::Test {
  HeadlessDevice device;
  SceneObject& object = device.App().ActiveScene().CreateObject("Target");
  float X() const { return object.GetTransform().Position().x; }
};

TEST_F(TweenFixture, DelayThenLinearProgressThenExactEndAndOneCompletion) {
  int completions = 0;
  Tweens::MoveTo(object, Vector3(0.7f, 0, 0), 0.5).SetEase(Ease::Linear).SetDelay(0.1).OnComplete([&] {
    ++completions;
  });
  object.GetTransform().SetPosition(Vector3(0.1f, 0, 0));  // the start is read when the delay has passed
  device.Frames(6);                                        // 0.1 s: the delay
  EXPECT_FLOAT_EQ(X(), 0.1f);
  device.Frames(15);  // 0.25 s of 0.5 s
  // Half way from the late start 0.1 to the end 0.7 is 0.4. A start read when the tween was made
  // would be 0 and would give 0.35 here.
  EXPECT_NEAR(X(), 0.4f, 1e-4);
  EXPECT_EQ(completions, 0);
  device.Frames(15);
  EXPECT_EQ(X(), 0.7f) << "the end value is exact";
  EXPECT_EQ(completions, 1);
  device.Frames(10);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(Tweens::Count(object), 0);
}

TEST_F(TweenFixture, ZeroDurationReachesTheEndOnItsFirstUpdate) {
  bool done = false;
  Tweens::MoveTo(object, Vector3(3, 0, 0), 0).OnComplete([&] { done = true; });
  // The call itself moves nothing; even with no duration, the end is applied by the next update.
  EXPECT_EQ(X(), 0);
  device.Frame();
  EXPECT_EQ(X(), 3);
  EXPECT_TRUE(done);
}

TEST(TweenLoops, RestartYoyoAndEndless) {
  struct Case {
    int loops;
    LoopType type;
    double play;
    float expected;
    bool active;
  };
  // One pass takes 0.5 s. Playing 1.25 s is 2.5 passes, so a restart loop is half way through its
  // third; 0.75 s is 1.5 passes, so a yoyo is half way back; 10.25 s is 20.5 passes, still running
  // when the count is -1.
  const Case cases[] = {
      {3, LoopType::Restart, 0.25, 0.5f, true},    // first pass, half way
      {3, LoopType::Restart, 1.25, 0.5f, true},    // third pass, half way
      {3, LoopType::Restart, 1.6, 1.0f, false},    // ends at the end
      {2, LoopType::Yoyo, 0.75, 0.5f, true},       // back half way
      {2, LoopType::Yoyo, 1.1, 0.0f, false},       // an even number of yoyo passes ends at the start
      {-1, LoopType::Yoyo, 10.25, 0.5f, true},     // endless
      {-1, LoopType::Restart, 10.25, 0.5f, true},  // endless
  };
  for (auto& c : cases) {
    // A new device per case gives it its own clock and tweens, so no time is left over from the
    // case before.
    HeadlessDevice run;
    auto& target = run.App().ActiveScene().CreateObject("T");
    auto tween = Tweens::MoveTo(target, Vector3(1, 0, 0), 0.5).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
    run.Play(c.play);
    SCOPED_TRACE(testing::Message() << "loops " << c.loops << " played " << c.play);
    EXPECT_NEAR(target.GetTransform().Position().x, c.expected, 1e-3);
    EXPECT_EQ(tween.IsActive(), c.active);
  }
}

TEST_F(TweenFixture, UnscaledTweensRunWhileTimeStandsStill) {
  auto& fade = object.AddComponent<Fade>();
  device.App().GetTime().SetTimeScale(0);
  auto scaled = Tweens::MoveTo(object, Vector3(1, 0, 0), 0.2);
  auto unscaled = Tweens::AlphaTo(fade, 0, 0.2).SetUnscaled();
  device.Play(0.5);
  EXPECT_EQ(X(), 0);
  EXPECT_TRUE(scaled.IsActive());
  EXPECT_EQ(fade.alpha, 0);
  EXPECT_TRUE(unscaled.IsCompleted());
}

TEST_F(TweenFixture, KillStopsWhereItIsAndCompleteJumpsToTheEnd) {
  auto& fade = object.AddComponent<Fade>();
  int completions = 0;
  auto move = Tweens::MoveTo(object, Vector3(1, 0, 0), 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  // Adding 10 here and 1 above lets a single counter tell which callback ran.
  auto alpha = Tweens::AlphaTo(fade, 0, 1).OnComplete([&] { completions += 10; });
  auto moveTask = move.AsTask();
  auto alphaTask = alpha.AsTask();
  device.Play(0.5);

  move.Kill();
  float stoppedAt = X();
  EXPECT_NEAR(stoppedAt, 0.5f, 0.02f);
  EXPECT_TRUE(moveTask.IsCanceled());
  EXPECT_EQ(completions, 0);

  // By target: the alpha tween belongs to the object through its component.
  EXPECT_EQ(Tweens::Kill(object, /*complete=*/true), 1);
  // The call above returned 1, not 2, as the killed move no longer counts. Ending a tween with
  // complete set applies the end value, runs the callback and finishes the task normally, whereas
  // a plain kill cancels the task and skips the callback.
  EXPECT_EQ(fade.alpha, 0);
  EXPECT_EQ(completions, 10);
  EXPECT_TRUE(alphaTask.IsCompleted());
  EXPECT_FALSE(alphaTask.IsFaulted());

  // The move had half a second left, so an unchanged position after a whole second shows that it
  // is really gone.
  device.Play(1);
  EXPECT_EQ(X(), stoppedAt);
  EXPECT_EQ(completions, 10);
  move.Complete();  // finished tweens ignore further ends
  EXPECT_EQ(completions, 10);
}

TEST_F(TweenFixture, CompletingATweenStillInItsDelayReadsItsStartFirst) {
  object.GetTransform().SetLocalScale(Vector3(2));
  // A punch ends on the scale it began with. Completed inside its 5 s delay, it can leave the
  // scale at 2 only if the start is read before the end is applied.
  Tweens::PunchScale(object, Vector3(1), 0.3).SetDelay(5);
  Tweens::Kill(object, true);
  EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(2));
}

struct Waiter : Behaviour {
  int resumed = 0;
  bool canceled = false;
  // The tween is taken by value so that the coroutine keeps its own handle; a reference to a
  // caller's temporary would dangle after the first suspension. Completion is counted in resumed,
  // and cancellation arrives as an exception that sets canceled.
  Task<> Await(Tween tween) {
    try {
      co_await tween.AsTask();
      ++resumed;
    } catch (const OperationCanceledError&) {
      canceled = true;
    }
  }
};

TEST_F(TweenFixture, AwaitingATweenResumesOnCompletion) {
  auto& waiter = object.AddComponent<Waiter>();
  auto task = waiter.Await(Tweens::RotateBy(object, Vector3(0, 0, 1), 90, 0.1));
  device.Frames(3);
  EXPECT_EQ(waiter.resumed, 0);
  // The 0.1 s rotation needs 6 frames of 1/60 s: three leave it running, and four more take it
  // past the end.
  device.Frames(4);
  EXPECT_EQ(waiter.resumed, 1);
  EXPECT_TRUE(task.IsCompleted());
  EXPECT_NEAR(object.GetTransform().LocalEulerAngles().z, 90, 1e-3);
  // Absolute rotation back.
  Tweens::RotateTo(object, Quaternion(1, 0, 0, 0), 0.1);
  device.Frames(7);
  EXPECT_EQ(object.GetTransform().LocalRotation(), Quaternion(1, 0, 0, 0));
}

TEST_F(TweenFixture, ATweenDiesWithItsTargetWithoutCompleting) {
  auto& child = object.CreateChild("Child");
  auto& fade = child.AddComponent<Fade>();
  // The waiter sits on the parent, which survives, so it can still record the cancellation after
  // the child and its Fade are freed.
  auto& waiter = object.AddComponent<Waiter>();
  int completions = 0;
  auto move = Tweens::MoveBy(child, Vector3(1, 0, 0), 1).OnComplete([&] { ++completions; });
  auto alpha = Tweens::AlphaTo(fade, 0, 1).OnComplete([&] { ++completions; });
  auto pending = waiter.Await(alpha);
  device.Play(0.3);
  child.Destroy();
  device.Frames(2);  // freed at the end of the first; the second steps the tweens over a dead target
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(alpha.IsActive());
  EXPECT_FALSE(move.IsCompleted());
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(waiter.canceled);
  move.Complete();  // a dead target never completes
  EXPECT_EQ(completions, 0);
  EXPECT_EQ(Tweens::Count(object), 0);
}

TEST_F(TweenFixture, FadingAnObjectFadesItsChildrenButNotWhatAGroupCovers) {
  auto& picture = object.AddComponent<Fade>();
  auto& label = object.AddComponent<Fade>();
  auto& face = object.CreateChild("Face").AddComponent<Fade>();
  face.alpha = 0.5f;  // each follower fades from its own alpha
  auto& grandchild = face.Owner().CreateChild("Digit");
  auto& digit = grandchild.AddComponent<Fade>();
  auto& panel = object.CreateChild("Panel");
  auto& group = panel.AddComponent<CanvasGroup>();
  auto& inGroup = panel.CreateChild("Text").AddComponent<Fade>();
  auto& sibling = device.App().ActiveScene().CreateObject("Beside").AddComponent<Fade>();

  // This one tween also drives label on the same object, face and digit below it, and the group on
  // Panel, where the descent stops. Half way, face has gone from 0.5 to 0.25 and the others from 1
  // to 0.5.
  Tweens::AlphaTo(picture, 0, 1).SetEase(Ease::Linear);
  device.Play(0.5);
  EXPECT_NEAR(picture.alpha, 0.5f, 0.02f);
  EXPECT_NEAR(label.alpha, 0.5f, 0.02f);
  EXPECT_NEAR(face.alpha, 0.25f, 0.02f);
  EXPECT_NEAR(digit.alpha, 0.5f, 0.02f);
  EXPECT_NEAR(group.Alpha(), 0.5f, 0.02f);
  grandchild.Destroy();  // a follower that dies mid-fade is left alone
  device.Play(0.6);
  // The digit is left out because its component was destroyed above and the reference is dead.
  for (float alpha : {picture.alpha, label.alpha, face.alpha, group.Alpha()}) EXPECT_EQ(alpha, 0);
  EXPECT_EQ(inGroup.alpha, 1) << "the group passes its alpha down; its members keep their own";
  EXPECT_EQ(sibling.alpha, 1);

  Tweens::AlphaTo(group, 1, 0.2);
  device.Play(0.3);
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_EQ(picture.alpha, 0) << "a group's own fade drives nothing else";
}

TEST_F(TweenFixture, ACompletionThatStartsAndKillsTweensIsSafe) {
  Tween second;
  Tween first = Tweens::ScaleTo(object, Vector3(2), 0.1).OnComplete([&] {
    Tweens::Kill(object);  // the running one is already finished
    second = Tweens::ScaleFromTo(object, Vector3(0), Vector3(3), 0.1);
  });
  device.Frames(7);
  // The Kill inside the callback came after this tween had finished, so it must still read as
  // completed and not as canceled.
  EXPECT_TRUE(first.IsCompleted());
  EXPECT_TRUE(second.IsActive());
  device.Frames(7);
  EXPECT_EQ(object.GetTransform().LocalScale(), Vector3(3));
}

TEST(TweenEase, EndpointsAreExactAndBackOvershoots) {
  // The loop covers the enum values from 0 up to and including OutBounce. An ease declared after
  // that one goes unchecked unless this bound moves.
  for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
    auto ease = static_cast<Ease>(i);
    EXPECT_EQ(EaseValue(ease, 0), 0) << i;
    EXPECT_EQ(EaseValue(ease, 1), 1) << i;
  }
  EXPECT_GT(EaseValue(Ease::OutBack, 0.7f), 1);
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);
  EXPECT_FLOAT_EQ(EaseValue(Ease::InOutQuad, 0.5f), 0.5f);

  // The curve climbs from 0 to 1 between times 0 and 0.5, then stays at 1. Time 0.25 is the middle
  // of the climb, hence 0.5, and time 2, past the last key, holds the last value.
  Curve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
  EXPECT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.5f);
  EXPECT_EQ(curve.Evaluate(2), 1);
}

TEST_F(TweenFixture, AKeyframedEaseShapesTheTween) {
  Tweens::MoveTo(object, Vector3(1, 0, 0), 1).SetEase(Curve({{0, 0}, {0.5f, 1}, {1, 1}}));
  device.Play(0.5);
  EXPECT_NEAR(X(), 1, 0.01) << "the curve arrives at half time";
}

}  // namespace
