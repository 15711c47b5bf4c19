/*
 * Checks how values travel from properties, commands, collections and timers through operators to
 * subscribers, and when those subscriptions end. One ends when its handle is disposed, its bag is
 * cleared or an operator such as First has its value, and ObserverCount then shows that the source
 * holds no observer. Streams that depend on time need a HeadlessDevice to exist first, because
 * their clock moves only when the device plays time or frames. The last tests turn a stream into a
 * task, which ends with the first value or by cancellation.
 */
#include <gtest/gtest.h>

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Streams.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

TEST(Reactive, PropertyGivesCurrentValueThenOnlyChanges) {
  ReactiveProperty<int> property(1);
  std::vector<int> seen;
  CompositeDisposable bag;
  property.Subscribe([&](int v) { seen.push_back(v); }).AddTo(bag);
  // Equal to the current value, so nobody is told. The 1 that was seen came from subscribing, and
  // the second 2 from the forced notification.
  property = 1;
  property = 2;
  property.SetValueAndForceNotify(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 2}));
  bag.Clear();
  property = 3;
  EXPECT_EQ(seen.size(), 3u);
  property.Subscribe([&](int v) { seen.push_back(v); }).AddTo(bag);
  EXPECT_EQ(seen.back(), 3) << "the bag stays usable after Clear";
}

TEST(Reactive, SubscribersRunInOrderOverASnapshotSkippingTheDisposed) {
  ReactiveCommand<> command;
  std::vector<std::string> seen;
  // Declared before the first handler, which captures it by reference and disposes it in the
  // middle of a notification.
  Disposable second;
  auto first = command.Subscribe([&] {
    seen.push_back("first");
    second.Dispose();
    command.Subscribe([&] { seen.push_back("late"); });
  });
  second = command.Subscribe([&] { seen.push_back("second"); });
  // The first handler disposes the second before its turn, so it is skipped, and the handler it
  // adds waits for the next Execute because this run covers only those subscribed at its start.
  command.Execute();
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
  first.Dispose();
  // Disposing again has no effect.
  first.Dispose();
  command.Execute();
  EXPECT_EQ(seen, (std::vector<std::string>{"first", "late"}));
}

TEST(Reactive, FirstWhereAndTakeEndTheirUpstream) {
  ReactiveProperty<int> property(0);
  std::vector<int> seen;
  // 0 and 1 are filtered out, 2 passes and completes First, and 3 finds nobody listening. The end
  // has to travel back through Where to the property, which the observer count proves.
  property.Where([](int v) { return v > 1; }).First().Subscribe([&](int v) { seen.push_back(v); });
  for (int v : {1, 2, 3}) property = v;
  EXPECT_EQ(seen, (std::vector<int>{2}));
  EXPECT_EQ(property.ObserverCount(), 0u);
  // A property already holding a match completes First during Subscribe.
  property.First().Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen.back(), 3);
  EXPECT_EQ(property.ObserverCount(), 0u);
}

TEST(Reactive, DelayAndThrottleFollowTheClock) {
  HeadlessDevice device;
  ReactiveCommand<int> command;
  std::vector<int> delayed, throttled;
  command.Delay(0.5).Subscribe([&](int v) { delayed.push_back(v); });
  command.ThrottleFirst(1.0).Subscribe([&](int v) { throttled.push_back(v); });
  command.Execute(1);
  command.Execute(2);
  // At 0.4 seconds nothing is due; at 0.6 both delayed values have arrived in order. The throttle
  // let 1 through and dropped 2, and by 1.1 seconds its one-second window has passed, so 3 goes
  // through.
  device.Play(0.4);
  EXPECT_TRUE(delayed.empty());
  device.Play(0.2);
  EXPECT_EQ(delayed, (std::vector<int>{1, 2}));
  EXPECT_EQ(throttled, (std::vector<int>{1}));
  device.Play(0.5);
  command.Execute(3);
  EXPECT_EQ(throttled, (std::vector<int>{1, 3}));
}

TEST(Reactive, CollectionReportsAddAndReset) {
  ReactiveCollection<int> list;
  std::vector<std::string> events;
  list.ObserveAdd().Subscribe(
      [&](const CollectionEvent<int>& e) { events.push_back("add " + std::to_string(e.value)); });
  list.ObserveReset().Subscribe([&] { events.push_back("reset"); });
  list.Add(4);
  list.Add(5);
  // Replacing an element raises neither event, and Clear reports one reset rather than something
  // for each element.
  list.Set(0, 6);
  EXPECT_EQ(list[0], 6);
  list.Clear();
  EXPECT_EQ(events, (std::vector<std::string>{"add 4", "add 5", "reset"}));
  EXPECT_EQ(list.Count(), 0);
}

TEST(Reactive, TimersTickOnTheirClockAndAZeroIntervalTicksOnceAFrame) {
  HeadlessDevice device;
  int timer = 0, zero = 0;
  std::vector<std::int64_t> ticks;
  // The returned handle is dropped, and the timer still fires: letting go of a handle does not end
  // the subscription.
  Timer(0.5).Subscribe([&] { ++timer; });
  auto interval = Interval(0.25).Subscribe([&](std::int64_t n) { ticks.push_back(n); });
  auto everyFrame = Interval(0).Subscribe([&] { ++zero; });
  // The 0.25 interval ticks twice in this time, numbered from 0, while the zero interval ticks in
  // each of the 30 frames.
  device.Frames(30);  // half a second
  EXPECT_EQ(timer, 1);
  EXPECT_EQ(ticks, (std::vector<std::int64_t>{0, 1}));
  EXPECT_EQ(zero, 30);
  interval.Dispose();
  everyFrame.Dispose();
  device.Frames(30);
  EXPECT_EQ(ticks.size(), 2u);
  EXPECT_EQ(zero, 30);
}

TEST(Reactive, ToTaskTakesTheFirstValueOrIsCanceled) {
  HeadlessDevice device;
  ReactiveCommand<int> command;
  auto first = ToTask(command.AsObservable());
  // The task finishes with 4 and ignores the 5 that follows.
  command.Execute(4);
  command.Execute(5);
  ASSERT_TRUE(first.IsCompleted());
  EXPECT_EQ(first.Result(), 4);
  CancellationTokenSource source;
  auto canceled = ToTask(command.AsObservable(), source.Token());
  source.Cancel();
  EXPECT_TRUE(canceled.IsCanceled());
  // Both tasks have let go of the command, one by completing and one by being canceled.
  EXPECT_EQ(command.ObserverCount(), 0u);
}

TEST(Reactive, AWaitForAStreamThatDiesUnansweredLeavesNothingBehind) {
  HeadlessDevice device;
  auto command = std::make_unique<ReactiveCommand<int>>();
  auto waiting = ToTask(command->AsObservable());
  command.reset();  // the leak sanitizer fails the run if the waiting frame survives this
  // The stream ended without a value, so the task must not claim a result.
  EXPECT_FALSE(waiting.IsCompleted());
}
