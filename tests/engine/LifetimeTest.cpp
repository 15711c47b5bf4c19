// Destroying an object while something of it is pending must touch no freed memory and leak nothing; the sanitizer
// build runs these.
#include <gtest/gtest.h>

#include <map>

#include "engine/async/Wait.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/reactive/ReactiveProperty.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

// Writes each lifecycle hook to a log owned by the fixture. `log` must be set before the probe is
// attached, since the created hook may run during Attach.
struct Probe : Behaviour {
  std::vector<std::string>* log = nullptr;
  int steps = 0;
  void WhenCreated() override { log->push_back("created"); }
  void WhenEnabled() override { log->push_back("enabled"); }
  void WhenStarted() override { log->push_back("started"); }
  void WhenDisabled() override { log->push_back("disabled"); }
  void WhenDestroyed() override { log->push_back("destroyed"); }

  // Has no end of its own: it counts one step a frame until it is stopped or destroyed.
  Task<> CountFrames() {
    for (;;) {
      co_await NextFrame();
      ++steps;
    }
  }
  // Touches a member after the wait, so resuming it once the probe is freed would be a use of
  // freed memory that the sanitizer reports.
  Task<> WaitThenTouch(double seconds) {
    co_await Delay(seconds);
    ++steps;
  }
};

struct Fixture : ::testing::Test {
  std::vector<std::string> log;  // outlives the device, whose shutdown still runs hooks
  HeadlessDevice device;
  Scene& scene() { return device.App().ActiveScene(); }
  Probe& MakeProbe(SceneObject& object) {
    auto probe = std::make_unique<Probe>();
    probe->log = &log;
    // Taken before the move, which leaves `probe` null.
    auto& ref = *probe;
    object.Attach(std::move(probe));
    return ref;
  }
};

TEST_F(Fixture, HooksRunInOrderAndDestroyFreesAtTheEndOfTheFrame) {
  auto& object = scene().CreateObject("A");
  Ref<Probe> probe = MakeProbe(object);
  // Created and enabled run inside Attach; started waits for the first frame.
  EXPECT_EQ(log, (std::vector<std::string>{"created", "enabled"}));
  device.Frame();
  EXPECT_EQ(log.back(), "started");
  object.SetActive(false);
  EXPECT_EQ(log.back(), "disabled");
  object.SetActive(true);
  EXPECT_EQ(log.back(), "enabled");
  object.Destroy();
  EXPECT_EQ(log.back(), "disabled");
  EXPECT_TRUE(probe) << "readable until the end of the frame";
  device.Frame();
  EXPECT_EQ(log.back(), "destroyed");
  EXPECT_FALSE(probe);
  // A dead Ref throws on access instead of reaching freed memory.
  EXPECT_THROW(probe->steps++, DeadReferenceError);
}

TEST_F(Fixture, InactiveObjectDefersCreationUntilActivated) {
  auto& object = scene().CreateObject("A");
  object.SetActive(false);
  MakeProbe(object);
  EXPECT_TRUE(log.empty());
  object.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"created", "enabled"}));
}

TEST_F(Fixture, RoutinesStopWithDeactivationAndMemberTasksDieWithTheirObject) {
  auto& object = scene().CreateObject("A");
  auto& probe = MakeProbe(object);
  // As a routine the coroutine follows the object's active state: three frames give three steps,
  // and three more while inactive add none.
  probe.StartRoutine(probe.CountFrames());
  device.Frames(3);
  EXPECT_EQ(probe.steps, 3);
  object.SetActive(false);
  device.Frames(3);
  EXPECT_EQ(probe.steps, 3);

  object.SetActive(true);
  auto waiting = probe.WaitThenTouch(0.1);  // not a routine: survives deactivation, not destruction
  object.Destroy();
  device.Play(0.5);
  // The delay of 0.1 s is long past after 0.5 s, but the coroutine went with its object and never
  // reached its end. Only the task handle is read here, as `probe` now refers to a freed object.
  EXPECT_FALSE(waiting.IsCompleted());
}

// Takes the task by value, so the coroutine frame keeps its own handle while it waits.
Task<> AwaitTask(Task<> inner, int* after) {
  co_await inner;
  ++*after;
}

TEST_F(Fixture, WaitersOfAStoppedTaskAreDroppedNotResumed) {
  auto& probe = MakeProbe(scene().CreateObject("A"));
  int after = 0;
  auto inner = probe.WaitThenTouch(1);
  auto outer = AwaitTask(inner, &after);
  // Stopping neither completes the task nor throws into its waiter, so `outer` stays unfinished
  // even after the 2 s that outlast the inner delay.
  inner.Stop();
  device.Play(2);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(outer.IsCompleted());
}

TEST_F(Fixture, FinishedTasksDoNotSuspendAndResumeWaitersAtOnce) {
  TaskCompletionSource<int> source;
  std::vector<int> seen;
  // Has no captures on purpose of lifetime: parameters are copied into the coroutine frame, while
  // captures stay in the lambda object, which may be gone at resumption.
  auto waiter = [](Task<int> task, std::vector<int>* seen) -> Task<> { seen->push_back(co_await task); };
  auto a = waiter(source.GetTask(), &seen);
  auto b = waiter(source.GetTask(), &seen);
  EXPECT_TRUE(seen.empty());
  // Both waiters resume inside this call; no frame is run before the check.
  source.TrySetResult(7);
  EXPECT_EQ(seen, (std::vector<int>{7, 7}));
  // The task is already finished, so the coroutine runs through to its end before the call
  // returns.
  auto c = waiter(FromResult(3), &seen);
  EXPECT_TRUE(c.IsCompleted());
}

TEST_F(Fixture, AForgottenTaskThatFailsIsLoggedWhenItFailsAndACanceledOneIsNot) {
  Logger::SetRecording(true);
  Logger::ClearRecorded();
  TaskCompletionSource<> failing, canceled;
  failing.GetTask().Forget();
  canceled.GetTask().Forget();
  // The failure is logged within this call, as no frame runs before the recorded lines are read.
  failing.TrySetException(std::make_exception_ptr(std::runtime_error("jammed")));
  canceled.TrySetCanceled();
  std::vector<std::string> logged;
  for (auto& message : Logger::Recorded()) logged.push_back(message.text);
  Logger::SetRecording(false);
  EXPECT_EQ(logged, (std::vector<std::string>{"Unawaited task: jammed"}));
}

TEST_F(Fixture, DelayFollowsTheChosenClockAndCancellationThrows) {
  // Scale 0 freezes game time, so one second of play finishes the unscaled wait of 0.5 s and
  // leaves the game wait pending.
  device.App().GetTime().SetTimeScale(0);
  bool game = false, unscaled = false, canceled = false;
  auto wait = [](double s, TimeKind k, bool* done) -> Task<> {
    co_await Delay(s, k);
    *done = true;
  };
  auto g = wait(0.5, TimeKind::Game, &game);
  auto u = wait(0.5, TimeKind::Unscaled, &unscaled);
  CancellationTokenSource source;
  auto c = [](CancellationToken token, bool* canceled) -> Task<> {
    try {
      co_await Delay(10, token);
    } catch (const OperationCanceledError&) {
      *canceled = true;
    }
  }(source.Token(), &canceled);
  device.Play(1);
  EXPECT_FALSE(game);
  EXPECT_TRUE(unscaled);
  // Throws OperationCanceledError at the waiting co_await at once, long before its 10 s are over.
  source.Cancel();
  EXPECT_TRUE(canceled);
}

TEST_F(Fixture, SubscriberThatDestroysItsObjectFromItsOwnCallback) {
  ReactiveProperty<int> value(0);
  auto& object = scene().CreateObject("A");
  auto& probe = MakeProbe(object);
  CompositeDisposable bag;
  Ref<Probe> ref = probe;
  value
      .Subscribe([ref, &object](int v) {
        // `object` is captured by reference and may be used only while it is alive. Destroying it
        // at value 1 is fine, and value 2 skips this branch. In the same callback `ref` still
        // holds, as the object is freed at the end of the frame.
        if (v == 1) object.Destroy();
        if (ref) ref->steps = v;
      })
      .AddTo(bag);
  value = 1;
  device.Frame();
  value = 2;  // the object is freed; the Ref check keeps the callback safe
  EXPECT_FALSE(ref);
}

TEST_F(Fixture, DelayedCallsCanBeCancelledAndDieWithTheirBehaviour) {
  auto& probe = MakeProbe(scene().CreateObject("A"));
  int calls = 0;
  probe.CallLater("a", 0.1, [&] { ++calls; });
  probe.CallLater("b", 0.1, [&] { calls += 10; });
  probe.CancelCalls("b");
  device.Play(0.2);
  // Only "a" ran; had "b" not been cancelled, the sum would be 11.
  EXPECT_EQ(calls, 1);
  probe.CallLater("a", 0.1, [&] { ++calls; });
  // The second "a" is still pending here and must vanish with its behaviour, so the count stays at
  // 1.
  probe.Owner().Destroy();
  device.Play(0.2);
  EXPECT_EQ(calls, 1);
}

struct Ticker : Behaviour {
  std::vector<std::string>* ticks = nullptr;
  void EveryFrame() override { ticks->push_back(Owner().Name()); }
};

TEST_F(Fixture, FrameHooksKeepTheirOrderAsBehavioursComeAndGo) {
  std::vector<std::string> ticks;
  std::map<std::string, SceneObject*> objects;
  auto add = [&](const std::string& name) {
    auto& object = scene().CreateObject(name);
    object.AddComponent<Ticker>().ticks = &ticks;
    MakeProbe(object);  // a behaviour without per-frame hooks between the tickers
    objects[name] = &object;
  };
  for (auto name : {"a", "b", "c", "d", "e"}) add(name);
  device.Frame();
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "b", "c", "d", "e"}));

  // Leaves gaps in the middle of the hook order while "f" joins at the end, so the survivors must
  // still tick as a, c, e, f.
  objects["b"]->Destroy();
  objects["d"]->Destroy();
  add("f");
  device.Frames(2);  // the holes are closed and the later behaviours move up
  objects["e"]->Destroy();
  // With delay 0 the call runs in the next frame, after the per-frame hooks, and just once.
  objects["a"]->GetComponent<Ticker>()->CallLater("late", 0, [&] { ticks.push_back("call"); });
  ticks.clear();
  device.Frame();
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "c", "f", "call"}));
  ticks.clear();
  device.Frame();
  EXPECT_EQ(ticks, (std::vector<std::string>{"a", "c", "f"}));
}

TEST_F(Fixture, StageHooksAddedOrRemovedDuringAWalkWaitOrStopAtOnce) {
  auto& app = device.App();
  std::vector<std::string> ran;
  int second = 0, added = 0;
  // Captures `first` by reference and reads it when the hook runs, by which time OnStage has
  // returned and set it.
  const int first = app.OnStage(FrameStage::Animate, [&] {
    ran.push_back("first");
    app.RemoveStage(first);  // itself, while it runs
    // `second` has not had its turn in this walk, and removing it now must skip it in the same
    // walk.
    app.RemoveStage(second);
    added = app.OnStage(FrameStage::Animate, [&] { ran.push_back("added"); });
  });
  second = app.OnStage(FrameStage::Animate, [&] { ran.push_back("second"); });
  app.OnStage(FrameStage::Animate, [&] { ran.push_back("third"); });
  device.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"first", "third"})) << "the added hook waits for the next walk";
  ran.clear();
  device.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"third", "added"}));
  app.RemoveStage(added);
  ran.clear();
  device.Frame();
  EXPECT_EQ(ran, (std::vector<std::string>{"third"}));
}

}  // namespace

namespace {
// The coroutine frame owns the source it waits on, so neither can be released by the other
// finishing. Only the application's shutdown can free the frame, and it must do so without
// resuming it.
Task<> AwaitOwnSource(int* after) {
  TaskCompletionSource<> mine;  // nobody else can finish it, and it lives as long as this frame
  co_await mine.GetTask();
  ++*after;
}
}  // namespace

// `after` is declared outside the block so that it outlives the device and can show that shutdown
// did not run the rest of the coroutine.
TEST(Shutdown, FreesCoroutinesThatWaitOnTheirOwnCompletionSource) {
  int after = 0;
  {
    HeadlessDevice device;
    AwaitOwnSource(&after);
    device.Frames(2);
  }  // the leak sanitizer fails the run if the frame survives the application
  EXPECT_EQ(after, 0);
}
