// The two event buses: order of calls, removal of the last occurrence, the per-object channels and their reports,
// listeners that change the lists while they run, and the string-keyed bus's families and log lines.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "foundation/modules/events/Broadcaster.h"
#include "foundation/modules/events/EventManager.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Zelmora::Utils;

namespace Tests {

// Base fixture for both buses. LogRecording supplies Errors(), which the tests compare as a whole
// list, so one log line too many fails as surely as a missing one.
struct BusTest : ::testing::Test, LogRecording {
  HeadlessDevice device;
  std::vector<std::string> calls;
  // Every call builds a new listener with a new lambda, yet the tests remove an earlier listener
  // by passing a fresh Recorder of the same name. Matching therefore rests on the target, type
  // name and method name given here, not on the lambda. The lambda holds this, so it must not run
  // once the fixture is gone.
  EventListener Recorder(const std::string& name) {
    return EventListener(this, "Tests.BusTest", name, [this, name](EventParams) { calls.push_back(name); });
  }
};

struct Scorer {
  std::vector<int> points;
  // Reading moves the cursor inside args, so what a second listener reads depends on whether it
  // gets a cursor of its own.
  void OnScored(EventParams args) { points.push_back(args.Next<int>()); }
};

TEST_F(BusTest, ListenersRunInOrderAndRemovalTakesTheLastOccurrence) {
  auto& bus = Broadcaster::Instance();
  bus.AddListener(1, Recorder("a"));
  bus.AddListener(1, Recorder("b"));
  bus.AddListener(1, Recorder("a"));
  bus.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b", "a"}));
  // The list is a, b, a. Taking out the last match leaves a, b, while taking out the first would
  // leave b, a, so the order checked below tells the two apart.
  bus.RemoveListener(1, Recorder("a"));
  // With false, SetListener removes. The name was never added, so the list must stay as it is and
  // nothing may be logged.
  bus.SetListener(false, 1, Recorder("absent"));
  calls.clear();
  bus.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));

  Scorer scorer;
  bus.AddListener(2, EventListener::Of(&scorer, &Scorer::OnScored, "OnScored"));
  // Duplicates are kept and both run. With one shared cursor the second read would fall past the
  // single argument and give 0, so points would be 7, 0 instead of 7, 7.
  bus.AddListener(2, EventListener::Of(&scorer, &Scorer::OnScored, "OnScored"));
  bus.Invoke(2, EventParams::Of(7));
  EXPECT_EQ(scorer.points, (std::vector<int>{7, 7})) << "each listener reads from its own copy of the cursor";
  bus.PrintListenersFor(2);
  bus.PrintListenersFor(3);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Tests.Scorer.OnScored", "Tests.Scorer.OnScored",
                                                "No listeners for event with code 3"}));
}

TEST_F(BusTest, ObjectChannelsReportAMissingCodeThenAMissingChannel) {
  auto& bus = Broadcaster::Instance();
  auto& door = device.App().CreateObject("Door");
  auto& handle = door.AddComponent<Behaviour>();
  bus.AddListener(&door, 5, Recorder("door"));
  // A second code keeps the door's channel in being after code 5 loses its listener, so the next
  // report is about the code and not about the channel.
  bus.AddListener(&door, 6, Recorder("door6"));
  // The listener was added for the object but is reached through one of its components: both lead
  // to the same channel.
  bus.Invoke(&handle, 5, true);
  bus.Invoke(5);  // the default channel has no code 5
  EXPECT_EQ(calls, (std::vector<std::string>{"door"}));
  bus.RemoveListener(&door, 5, Recorder("door"));
  // The last argument asks for a report when nobody listens. Of this pair only the call with true
  // adds a line to the expected list.
  bus.Invoke(&door, 5, true);
  bus.Invoke(&door, 5, false);
  // This was the channel's last listener, so the whole channel goes and the report changes from a
  // missing code to a missing object.
  bus.RemoveListener(&door, 6, Recorder("door6"));
  bus.Invoke(&door, 6, true);
  bus.Invoke(&door, 6, false);
  // The casts choose between the object and component overloads, which a bare nullptr could not
  // do. A null target is reported even though the last argument is false.
  bus.Invoke(static_cast<const SceneObject*>(nullptr), 6, false);
  bus.Invoke(static_cast<const Component*>(nullptr), 6, false);
  bus.AddListener(static_cast<const SceneObject*>(nullptr), 6, Recorder("none"));
  bus.RemoveListener(static_cast<const SceneObject*>(nullptr), 6, Recorder("none"));
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "Unable to find any event with code 5 that is registered for game object Door",
                          "Target game object Door doesn't registered",
                          "Target game object is null",
                          "Target component is null",
                          "Trying to add listener, but target game object in null",
                          "Trying to remove listener, but target game object in null",
                      }));
}

TEST_F(BusTest, AListenerThatChangesTheListsMidCallTakesEffectFromTheNextEvent) {
  auto& bus = Broadcaster::Instance();
  auto& door = device.App().CreateObject("Door");
  // The lambda captures by reference so that it can name the very listener it belongs to. These
  // listeners must not be invoked after the test returns, because their captures are locals.
  EventListener once(this, "Tests.BusTest", "once", [&](EventParams) {
    calls.push_back("once");
    // Both changes hit the list that Invoke(1) is going through. "after" must still run and
    // "added" must wait, so the first event gives once, after and the second gives after, added.
    bus.RemoveListener(1, once);
    bus.AddListener(1, Recorder("added"));
  });
  EventListener dropper(this, "Tests.BusTest", "dropper", [&](EventParams) {
    calls.push_back("dropper");
    // "door" comes after this listener in the same event and still runs, since the event keeps to
    // the listeners it started with.
    bus.RemoveListener(&door, 1, Recorder("door"));
    bus.RemoveListener(&door, 1, dropper);  // the object's channel goes while it runs
  });
  bus.AddListener(1, once);
  bus.AddListener(1, Recorder("after"));
  bus.AddListener(&door, 1, dropper);
  bus.AddListener(&door, 1, Recorder("door"));
  bus.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"once", "after"}));
  calls.clear();
  bus.Invoke(&door, 1, true);
  EXPECT_EQ(calls, (std::vector<std::string>{"dropper", "door"}));
  calls.clear();
  // The object's channel is gone by now, so this adds no call, and what is checked next comes from
  // the default channel alone.
  bus.Invoke(&door, 1, false);
  bus.Invoke(1);
  EXPECT_EQ(calls, (std::vector<std::string>{"after", "added"}));
  bus.ClearAndRemoveAllListeners();
  calls.clear();
  bus.Invoke(1);
  bus.Invoke(&door, 1, false);
  EXPECT_TRUE(calls.empty());
}

TEST_F(BusTest, EventParamsReadByCursorIndexAndType) {
  auto args = EventParams::Of(1, "a", "b");
  EXPECT_EQ(args.Next<int>(), 1);
  // A read of the wrong type gives the type's default value, logs nothing and still uses up the
  // argument: the cursor goes from 1 to 2.
  EXPECT_EQ(args.Next<int>(), 0) << "the second argument is not an int";
  EXPECT_EQ(args.CurrentPosition(), 2u);
  // Reads by index or by type leave the cursor alone, which is why the Next call after them still
  // finds "b" at index 2.
  EXPECT_EQ(args.ElementAt<std::string>(1), "a");
  EXPECT_EQ(args.FirstOf<std::string>(), "a");
  EXPECT_EQ(args.FirstOf<double>(), 0.0);
  EXPECT_EQ(args.Next<std::string>(), "b");
  // The cursor is 3 and there are three arguments, so this read logs the one expected line and
  // returns an empty string. The cursor moves on even so, to 4.
  EXPECT_EQ(args.Next<std::string>(), "");
  EXPECT_EQ(args.CurrentPosition(), 4u);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Index is 3 but args count is 3"}));
  EXPECT_EQ(std::any_cast<int>(args[0]), 1);
}

struct EventManagerTest : BusTest {
  // The static EventManager calls find this component by themselves, so a test places it before it
  // subscribes or fires.
  EventManager& Place(bool logging = false) {
    auto& manager = device.App().CreateObject("Events").AddComponent<EventManager>();
    manager.EnableLogging = logging;
    return manager;
  }
};

TEST_F(EventManagerTest, FiringAFamilyAlsoCallsTheFamilyBelowIt) {
  Place();
  std::vector<std::string> got;
  EventManager::StartListening("Coins", Listener<>(this, "T", "plain", [&] { got.push_back("plain"); }));
  EventManager::StartListening("Coins", Listener<std::any>(this, "T", "any", [&](std::any v) {
                                 got.push_back("any " + std::to_string(std::any_cast<int>(v)));
                               }));
  EventManager::StartListening<int>(
      "Coins", Listener<int>(this, "T", "int", [&](int v) { got.push_back("int " + std::to_string(v)); }));
  EventManager::StartListening<int, std::string>(
      "Coins", Listener<int, std::string>(this, "T", "two", [&](int, std::string s) { got.push_back("two " + s); }));
  // Firing goes down one step only: the int listener runs, then the std::any listener with the
  // same value boxed, but not the plain one. Firing std::any likewise reaches the plain listener,
  // and the two-argument event below reaches neither.
  EventManager::TriggerEvent<int>("Coins", 3);
  EXPECT_EQ(got, (std::vector<std::string>{"int 3", "any 3"}));
  got.clear();
  EventManager::TriggerEvent("Coins", std::any(4));
  EXPECT_EQ(got, (std::vector<std::string>{"any 4", "plain"}));
  got.clear();
  EventManager::TriggerEvent<int, std::string>("Coins", 1, "x");
  EventManager::TriggerEvent("Coins");
  EXPECT_EQ(got, (std::vector<std::string>{"two x", "plain"}));
  // "Coins" already has an int listener in the one-argument family, so firing it with a float
  // throws instead of being ignored.
  EXPECT_THROW(EventManager::TriggerEvent<float>("Coins", 1.0f), std::bad_any_cast) << "a name keeps its signature";
}

TEST_F(EventManagerTest, LogLinesAndTheNameThatFiresSilently) {
  Place(true);
  Listener<> plain(this, "T", "plain", [] {});
  EventManager::StartListening("ResourceGenerated", plain);
  EventManager::TriggerEvent("ResourceGenerated");
  // Two firings lie between subscribing and unsubscribing, but the expected list has one firing
  // line for this name.
  EventManager::TriggerEvent("ResourceGenerated", std::any(1));
  EventManager::StopListening("ResourceGenerated", plain);
  // Nobody listens to "Three", yet its firing is logged.
  EventManager::TriggerEvent<int, int, int>("Three", 1, 2, 3);
  EXPECT_EQ(Errors(), (std::vector<std::string>{"Subscribed to ResourceGenerated", "[P] Firing ResourceGenerated",
                                                "Unsubscribed from ResourceGenerated", "[T,U,V] Firing Three"}));
}

TEST_F(EventManagerTest, ListenersMayUnsubscribeThemselvesAndWithoutAManagerNothingHappens) {
  auto& manager = Place();
  int calls = 0;
  Listener<int> self(this, "T", "self", [&](int) {
    ++calls;
    // Unsubscribing during the event must not make it skip "other". The first firing counts 2 and
    // the second, with only "other" left, counts 1, which makes 3.
    EventManager::StopListening<int>("Tick", self);
  });
  EventManager::StartListening<int>("Tick", self);
  EventManager::StartListening<int>("Tick", Listener<int>(this, "T", "other", [&](int) { ++calls; }));
  EventManager::TriggerEvent<int>("Tick", 1);
  EventManager::TriggerEvent<int>("Tick", 1);
  EXPECT_EQ(calls, 3);

  manager.Owner().Destroy();
  device.Frame();
  // Drops what was logged so far, so that the checks below see only the calls made without a
  // manager.
  Logger::ClearRecorded();
  EventManager::StopListening<int>("Tick", self);
  EXPECT_TRUE(Errors().empty()) << "unsubscribing after the manager is gone says nothing";
  EventManager::StartListening<int>("Tick", self);
  EventManager::TriggerEvent<int>("Tick", 1);
  EXPECT_EQ(calls, 3);
  // StopListening was just shown to be silent, so both lines come from StartListening and
  // TriggerEvent.
  EXPECT_EQ(Errors().size(), 2u);
  EXPECT_EQ(EventManager::Instance(), nullptr);
}

}  // namespace Tests
