// Which entities an entity system follows: all of its required classes and none of its excluded ones, as computed at
// each entity's last recomputation; and what counts as an entity's component.
#include <gtest/gtest.h>

#include "ecs/systems/OnComponentSystem.h"
#include "ecs/systems/SystemClasses.h"
#include "engine/async/Wait.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Skarnel::Core;

namespace Tests {

// These tests build entities on a headless device, step it frame by frame and compare what the
// systems write into one shared journal. Create prepares each system on an inactive object, so its
// name, journal and wait are in place before its enable runs. Journal() empties the journal as it
// returns it, so an expectation sees just the lines written since the previous call. Changes to an
// entity's components are checked after a frame, because the lists and the systems follow the
// entity's recomputation and not the call that made the change.
struct CKey final : EntityComponent<CKey> {};
struct CLock final : EntityComponent<CLock> {};
struct CBolt final : EntityComponent<CBolt> {};

/// Writes to a journal when an entity joins or leaves it.
struct Journaling {
  std::string name;
  // Not owned, and null until Create points it at the fixture's journal. Note does not check it,
  // so no hook may write before that.
  std::vector<std::string>* journal = nullptr;
  double wait = 0;
  void Note(const std::string& what) { journal->push_back(name + " " + what); }
};

/// Keys without a lock, by its class markers.
struct ESKeyWithoutLock final : OnEntitySystem, Journaling {
  void OnEntityRegistered(Entity&) override { Note("joined"); }
  void OnEntityUnregistered(Entity&) override { Note("left"); }
};
/// The same, by its hooks.
struct ESKeyWithoutLockByHooks final : OnEntitySystem, Journaling {
  void OnEntityRegistered(Entity&) override { Note("joined"); }
  void OnEntityUnregistered(Entity&) override { Note("left"); }
  std::vector<std::type_index> AdditionalRequiredComponents() override { return {typeid(CKey)}; }
  std::vector<std::type_index> AdditionalExcludedComponents() override { return {typeid(CLock)}; }
};

struct KeyJournal : OnComponentSystem<CKey>, Journaling {
  Task<> OnSystemEnable() override {
    // A wait puts off the end of the set-up, and with it the moment from which the system hears of
    // components.
    if (wait > 0) co_await Delay(wait);
  }
  void OnComponentRegistered(CKey&) override { Note("registered"); }
  void OnComponentUnregistered(CKey&) override { Note("unregistered"); }
};
struct CSKeyFirst final : KeyJournal {};
struct CSKeySecond final : KeyJournal {};

struct EntityFilterTest : ::testing::Test {
  HeadlessDevice device;
  std::vector<std::string> journal;
  template <class S>
  S& Create(const std::string& name, double wait = 0) {
    auto& object = device.App().CreateObject(name);
    // The object is inactive while the component is added, so the enable hooks run at
    // SetActive(true) below and find the three fields already set.
    object.SetActive(false);
    auto& system = object.template AddComponent<S>();
    system.name = name;
    system.journal = &journal;
    system.wait = wait;
    object.SetActive(true);
    return system;
  }
  std::vector<std::string> Journal() { return std::exchange(journal, {}); }
};

TEST_F(EntityFilterTest, AnEnabledExcludedComponentKeepsTheEntityOut) {
  // Just one of the two classes is listed with markers. The other states the same filter in its
  // overrides, so matching lines from both show that the two ways agree.
  SystemClasses::Add<ESKeyWithoutLock>(
      {.OnEntitiesWithComponents = {typeid(CKey)}, .OnEntitiesWithoutComponents = {typeid(CLock)}});
  Create<ESKeyWithoutLock>("markers");
  Create<ESKeyWithoutLockByHooks>("hooks");
  auto& door = device.App().CreateObject("Door");
  door.AddComponent<CKey>();
  auto& lock = door.AddComponent<CLock>();
  device.Frame();
  EXPECT_TRUE(Journal().empty());
  // The lock stays attached. Being disabled is enough for it to stop counting, so the door suits
  // both filters at the next recomputation.
  lock.Disable();
  device.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"markers joined", "hooks joined"}));
  lock.Enable();
  device.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"markers left", "hooks left"}));
}

TEST_F(EntityFilterTest, OnlyComponentsIndexedByTheEntityCountAndOnlyOnceItRecomputes) {
  auto& object = device.App().CreateObject("Door");
  object.AddComponent<CKey>();
  EXPECT_TRUE(CKey::GetAllEntities().empty()) << "the entity has not recomputed yet";
  device.Frame();
  // No line of the test adds an Entity itself: the object carries one after receiving an entity
  // component.
  auto* entity = object.GetComponent<Entity>();
  ASSERT_NE(entity, nullptr);
  const std::vector<Entity*> justIt{entity};
  EXPECT_EQ(CKey::GetAllEntities(), justIt);

  auto& lock = entity->AddEComponent<CLock>();
  EXPECT_EQ(&entity->AddEComponent<CLock>(), &lock) << "one component of a class";
  EXPECT_EQ(entity->EComponent<CLock>(), &lock);
  auto& bolt = object.AddComponent<CBolt>();  // beside the entity, not through it
  EXPECT_TRUE(CLock::GetAllEntities().empty());
  device.Frame();
  EXPECT_EQ(CLock::GetAllEntities(), justIt) << "joins at the late frame after its start";
  EXPECT_EQ(entity->EComponent<CBolt>(), nullptr);
  EXPECT_TRUE(CBolt::GetAllEntities().empty()) << "a component the entity does not index never counts";
  EXPECT_TRUE(bolt.Enabled());

  // The component's own flag changes at once while the class list stays as it was, so between this
  // call and the next frame the two disagree.
  entity->DisableComponent<CLock>();
  EXPECT_FALSE(lock.Enabled());
  EXPECT_EQ(CLock::GetAllEntities(), justIt) << "until the entity recomputes";
  device.Frame();
  EXPECT_TRUE(CLock::GetAllEntities().empty());
  entity->EnableComponent<CLock>();
  EXPECT_TRUE(lock.Enabled());
  device.Frame();
  EXPECT_EQ(CLock::GetAllEntities(), justIt);

  auto& other = device.App().CreateObject("Gate");
  other.AddComponent<CKey>();
  device.Frame();
  auto* gate = other.GetComponent<Entity>();
  gate->EnableComponent<CBolt>();
  ASSERT_NE(gate->EComponent<CBolt>(), nullptr) << "enabling a class the entity lacks adds it";
  device.Frame();
  EXPECT_EQ(CBolt::GetAllEntities(), std::vector<Entity*>{gate});
  EXPECT_EQ(CKey::GetAllEntities(), (std::vector<Entity*>{entity, gate}));
  // Unlike a change to a component, deactivating the object takes its entity off the list at once,
  // with no frame in between.
  object.SetActive(false);
  EXPECT_EQ(CKey::GetAllEntities(), std::vector<Entity*>{gate}) << "only registered entities are listed";
}

TEST_F(EntityFilterTest, AComponentSystemEnabledAgainRegistersItsComponentsAgainWithoutUnregistering) {
  auto& system = Create<CSKeyFirst>("keys");
  device.App().CreateObject("Door").AddComponent<CKey>();
  device.Frame();
  EXPECT_EQ(Journal(), std::vector<std::string>{"keys registered"});
  system.SetEnabled(false);
  EXPECT_TRUE(Journal().empty());
  // The door's key never left, yet it is reported a second time, and at once. A system's
  // registration hook must therefore bear repeated calls for a component with no unregistration
  // between them.
  system.SetEnabled(true);
  EXPECT_EQ(Journal(), std::vector<std::string>{"keys registered"});
}

TEST_F(EntityFilterTest, AnEntityThatSuitsTwoSystemsJoinsBothInTheOrderTheySubscribed) {
  Create<CSKeyFirst>("slow", 1);  // made first, subscribes once its set-up is done
  Create<CSKeySecond>("quick");
  // Playing 1.1 seconds takes the slow system past its 1 second set-up, so both are subscribed
  // before the door exists, the quick one first.
  device.Play(1.1);
  device.App().CreateObject("Door").AddComponent<CKey>();
  device.Frame();
  EXPECT_EQ(Journal(), (std::vector<std::string>{"quick registered", "slow registered"}));
}

}  // namespace Tests
