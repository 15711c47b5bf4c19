// Components reach their systems at the entity's next late-frame update; systems gate their frames on Initialized.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "../engine/LogRecording.h"
#include "ecs/systems/OnComponentSystem.h"
#include "ecs/systems/SystemClasses.h"
#include "ecs/systems/SystemsContainer.h"
#include "engine/async/Wait.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Skarnel::Core;

namespace Tests {

struct CDoor final : EntityComponent<CDoor> {};

// Records what the system is told, in order, and counts its updates. A positive wait holds up the
// initialisation for that many seconds; with 0 the enable hook finishes without suspending.
struct CSDoor final : OnComponentSystem<CDoor> {
  std::vector<std::string> log;
  int frames = 0;
  double wait = 0;
  Task<> OnSystemEnable() override {
    if (wait > 0) co_await Delay(wait);
  }
  void OnSystemUpdate() override { ++frames; }
  void OnComponentRegistered(CDoor&) override { log.push_back("registered"); }
  void OnComponentUnregistered(CDoor&) override { log.push_back("unregistered"); }
};

// GoogleTest builds a new fixture for each test, so every test here gets its own device.
struct EcsTest : ::testing::Test {
  HeadlessDevice device;
};

TEST_F(EcsTest, AComponentJoinsAtTheNextLateFrameAndLeavesWhenItsObjectIsDisabled) {
  SystemClasses::Add<CSDoor>({.RegisterAutomatically = true});
  SystemsContainer::RegisterAutomatically();
  auto* system = dynamic_cast<CSDoor*>(SystemsContainer::Instance()->Find(typeid(CSDoor)));
  ASSERT_NE(system, nullptr);
  // Holds without a frame having run, because wait is 0 and nothing suspends the enable hook.
  EXPECT_TRUE(system->Initialized.Value());

  auto& door = device.App().CreateObject("Door");
  door.AddComponent<CDoor>();
  // Adding the component reports nothing yet; the frame below does.
  EXPECT_TRUE(system->log.empty());
  device.Frame();
  EXPECT_EQ(system->log, (std::vector<std::string>{"registered"}));
  // Switching the whole object off is reported at once, with no frame in between, unlike disabling
  // a single component as in the next test.
  door.SetActive(false);
  EXPECT_EQ(system->log.back(), "unregistered");
  door.SetActive(true);
  EXPECT_EQ(system->log.back(), "registered") << "rejoins at once by its last computed set";
}

TEST_F(EcsTest, DisablingOneComponentTakesEffectAtTheNextLateFrame) {
  auto& system = device.App().CreateObject("Systems").AddComponent<CSDoor>();
  auto& object = device.App().CreateObject("Door");
  auto& door = object.AddComponent<CDoor>();
  device.Frame();
  // The late frame compares the component's state with what was last reported, so a change undone
  // before it leaves no trace in the log.
  door.Disable();
  door.Enable();
  device.Frame();
  EXPECT_EQ(system.log, (std::vector<std::string>{"registered"})) << "off and on within a frame changes nothing";
  door.Disable();
  // Still one entry: the removal waits for the next frame.
  EXPECT_EQ(system.log.size(), 1u);
  device.Frame();
  EXPECT_EQ(system.log.back(), "unregistered");
}

TEST_F(EcsTest, FramesWaitForTheInitialisationAndTheAwaiterWaitsForAll) {
  auto& object = device.App().CreateObject("Systems");
  auto& system = object.AddComponent<CSDoor>();
  // The system is enabled as soon as it is added, with wait still 0. Switching it off and on again
  // makes the enable hook run with the new wait.
  system.SetEnabled(false);
  system.wait = 1;
  system.SetEnabled(true);
  auto all = Systems::AllSystemsInitialization();
  // Half a second is short of the 1 second wait, so there are no updates yet. The next 0.6 bring
  // the total to 1.1, past the wait.
  device.Play(0.5);
  EXPECT_EQ(system.frames, 0);
  EXPECT_FALSE(all.IsCompleted());
  device.Play(0.6);
  EXPECT_TRUE(all.IsCompleted());
  device.Frames(2);
  EXPECT_GE(system.frames, 2);
}

TEST_F(EcsTest, AllSystemsInitialisationWithNoSystemCompletesAfterOneYield) {
  auto all = Systems::AllSystemsInitialization();
  // Even with nothing to wait for, the task does not complete within the call itself.
  EXPECT_FALSE(all.IsCompleted());
  device.Frame();
  EXPECT_TRUE(all.IsCompleted());
}

/// Destroys a component from its own late-frame hook, which runs after those of the objects made before it.
struct LateDestroyer final : Behaviour {
  Ref<Component> target;
  void EveryLateFrame() override {
    if (auto* component = target.TryGet()) component->Owner().DestroyComponent(*component);
    // Cleared so that later frames do nothing.
    target = nullptr;
  }
};

TEST_F(EcsTest, AComponentDestroyedAloneIsUnregisteredOnce) {
  struct Case {
    const char* when;
    bool afterTheEntitysLateFrame;
  };
  // Both cases expect the same log. Each builds its own system and door and destroys them at the
  // end, so the next case starts with an empty log.
  for (auto [when, afterTheEntitysLateFrame] : {Case{"between frames", false}, Case{"after the late frame", true}}) {
    SCOPED_TRACE(when);
    auto& system = device.App().CreateObject("Systems").AddComponent<CSDoor>();
    auto& object = device.App().CreateObject("Door");
    auto& door = object.AddComponent<CDoor>();
    device.Frame();
    ASSERT_EQ(system.log, (std::vector<std::string>{"registered"}));
    // The destroyer is made after the door, so its late-frame hook runs once the door's entity has
    // already had its own in that frame.
    if (afterTheEntitysLateFrame)
      device.App().CreateObject("Destroyer").AddComponent<LateDestroyer>().target = &door;
    else
      object.DestroyComponent(door);
    // Several frames, so that a second removal report would have time to show up in the log.
    device.Frames(3);
    EXPECT_EQ(system.log, (std::vector<std::string>{"registered", "unregistered"}));
    EXPECT_EQ(object.GetComponent<Entity>()->EComponent<CDoor>(), nullptr) << "it leaves the index";
    object.Destroy();
    system.Owner().Destroy();
    device.Frame();
  }
}

struct ESAny final : OnEntitySystem {};

// An empty Disposable is refused, while one that was made and then disposed is accepted and comes
// back disposed.
TEST_F(EcsTest, AddToEntityDisposableRefusesNothingButTakesADisposedSubscription) {
  auto& system = device.App().CreateObject("Systems").AddComponent<ESAny>();
  auto& object = device.App().CreateObject("Door");
  object.AddComponent<CDoor>();
  device.Frame();
  auto* entity = object.GetComponent<Entity>();
  ASSERT_NE(entity, nullptr);
  int disposals = 0;
  Disposable live([&] { ++disposals; });
  Disposable disposed([] {});
  disposed.Dispose();
  struct Case {
    Disposable disposable;
    OnEntitySystem* system;
    Entity* entity;
    const char* refused;  // the argument named in the error, or nullptr
  };
  // The copies of live stand for one subscription, so disposals counts them together. The accepted
  // case comes last, after the refusals have had their chance to dispose it.
  for (auto& [disposable, on, of, refused] :
       {Case{Disposable(), &system, entity, "'disposable'"}, Case{live, nullptr, entity, "'system'"},
        Case{live, &system, nullptr, "'entity'"}, Case{disposed, &system, entity, nullptr},
        Case{live, &system, entity, nullptr}}) {
    SCOPED_TRACE(refused ? refused : "accepted");
    // A refusal must throw and name the argument. Returning normally is right only where refused
    // is null, and throwing only where it is not.
    try {
      auto returned = SystemsEntityDisposableExtension::AddToEntityDisposable(disposable, on, of);
      EXPECT_EQ(refused, nullptr);
      EXPECT_EQ(returned.IsDisposed(), disposable.IsDisposed());
    } catch (const std::invalid_argument& error) {
      ASSERT_NE(refused, nullptr) << error.what();
      EXPECT_NE(std::string(error.what()).find(refused), std::string::npos) << error.what();
    }
  }
  // Neither the refused calls nor the accepted one ended the subscription.
  EXPECT_EQ(disposals, 0);
  object.SetActive(false);
  EXPECT_EQ(disposals, 1) << "the accepted subscription ends when the entity leaves";
}

/// Destroys each door it is told of, or another one.
struct CSDoorBreaker final : OnComponentSystem<CDoor> {
  // Replaceable, so that a test can choose what happens when a door is reported.
  std::function<void(CDoor&)> onRegistered = [](CDoor& door) { door.Owner().Destroy(); };
  void OnComponentRegistered(CDoor& door) override { onRegistered(door); }
};

TEST_F(EcsTest, ADoorThatASystemDestroysAsItHearsOfItIsNeverReportedAsRegisteredAfterwards) {
  // The breaker is created before the watcher and hears of the door first. By the watcher's turn
  // the door is destroyed, so its log holds a removal with no registration before it.
  auto& breaker = device.App().CreateObject("Breaker").AddComponent<CSDoorBreaker>();
  auto& watcher = device.App().CreateObject("Watcher").AddComponent<CSDoor>();
  device.App().CreateObject("Door").AddComponent<CDoor>();
  device.Frames(3);
  EXPECT_EQ(watcher.log, (std::vector<std::string>{"unregistered"})) << "the later system's last word is the removal";
  breaker.Owner().Destroy();
  watcher.Owner().Destroy();

  // A system that, told of the first door, destroys the second while it walks the doors it finds at enable.
  device.App().CreateObject("First").AddComponent<CDoor>();
  // Both doors exist for two frames before the walker does, so it finds them on being enabled.
  auto& second = device.App().CreateObject("Second").AddComponent<CDoor>();
  device.Frames(2);
  auto& object = device.App().CreateObject("Walker");
  // Inactive while it is set up; otherwise the walk could start with the default hook, which
  // destroys the door it is given.
  object.SetActive(false);
  auto& walker = object.AddComponent<CSDoorBreaker>();
  int told = 0;
  walker.onRegistered = [&](CDoor&) {
    ++told;
    second.Owner().Destroy();
  };
  object.SetActive(true);
  device.Frame();
  // One call, for the first door; the second was destroyed before the walk reached it.
  EXPECT_EQ(told, 1);
}

// The order is limited to the range -50 to 50 and then raised by 200: 10 gives 210, -80 becomes
// -50 and gives 150, and 999 becomes 50 and gives 250.
TEST(SystemMarkers, ExecutionOrderIsClampedAndOffset) {
  EXPECT_EQ(SystemExecutionOrder(10), 210);
  EXPECT_EQ(SystemExecutionOrder(-80), 150);
  EXPECT_EQ(SystemExecutionOrder(999), 250);
}

}  // namespace Tests

namespace Tests {

// Declares a frame hook, which entity components may not do, so that the report can be tested. The
// empty body is enough, as the declaration itself is what gets reported.
struct CDeclares final : EntityComponent<CDeclares> {
  void EveryFrame() override {}
};

TEST_F(EcsTest, DuplicatesAndDeclaredHooksAreReportedAndKeepWorking) {
  LogRecording log;
  auto& first = device.App().CreateObject("First").AddComponent<CSDoor>();
  auto& second = device.App().CreateObject("Second").AddComponent<CSDoor>();
  device.App().CreateObject("Odd").AddComponent<CDeclares>();
  auto count = LogRecording::CountStartingWith;
  // The report names the second object, because the first already holds the catalog entry for this
  // type.
  EXPECT_EQ(count("[SystemsContainer]: Couldn't add system to catalog Tests.CSDoor -> Second!"), 1);
  EXPECT_EQ(count("[EntityComponent]: Prohibited method declared! EntityComponent = Tests.CDeclares; methodName = "
                  "EveryFrame"),
            1);
  EXPECT_TRUE(second.Initialized.Value()) << "the duplicate still initialises";
  EXPECT_EQ(SystemsContainer::Instance()->Find(typeid(CSDoor)), &first);
  // The entry belongs to the type and not to one instance: destroying the duplicate empties it
  // although first still exists.
  second.Owner().Destroy();
  device.Frame();
  EXPECT_EQ(SystemsContainer::Instance()->Find(typeid(CSDoor)), nullptr) << "its destruction removes the entry";
  Logger::SetRecording(false);
}

}  // namespace Tests
