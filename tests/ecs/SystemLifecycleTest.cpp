// A system's catalogue lines, its tag awaiter, and the order of its disable hook.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "ecs/systems/SystemClasses.h"
#include "ecs/systems/SystemsContainer.h"
#include "engine/async/Wait.h"
#include "engine/reactive/Subject.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Skarnel::Core;

namespace Tests {

/// Initialises after `wait` seconds of game time; the object can be made inactive first to set it.
struct CSSlow final : BaseSystem {
  double wait = 0;
  Task<> OnSystemEnable() override {
    if (wait > 0) co_await Delay(wait);
  }
};
struct CSFast final : BaseSystem {};
struct CSStuck final : BaseSystem {
  // Far longer than the game time played in these tests, so the system stays uninitialised
  // throughout.
  Task<> OnSystemEnable() override { co_await Delay(1e6); }
};

struct CSDeclaresHooks final : BaseSystem {
  int frames = 0;
  void EveryFrame() override {
    ++frames;
    // Passes the call on to the base, so the override adds its count without replacing the base's
    // own work.
    BaseSystem::EveryFrame();
  }
  void EveryLateFrame() override { BaseSystem::EveryLateFrame(); }
};

struct SystemLifecycleTest : ::testing::Test, LogRecording {
  HeadlessDevice device;
  template <class S>
  S& Create(double wait = 0) {
    auto& object = device.App().CreateObject(Foundation::ShortTypeName<S>());
    object.SetActive(false);
    auto& system = object.template AddComponent<S>();
    // Only some of the systems have a wait; for the others the argument is ignored.
    if constexpr (requires { system.wait; }) system.wait = wait;
    object.SetActive(true);
    return system;
  }
};

TEST_F(SystemLifecycleTest, AutomaticRegistrationSkipsAClassAlreadyCataloguedWithAnInformationLine) {
  // Placed on an object of its own before the automatic registration runs, so the class is already
  // in the catalogue when its turn comes.
  auto& placed = Create<CSFast>();
  SystemClasses::Add<CSFast>({.RegisterAutomatically = true});
  SystemClasses::Add<CSSlow>({.RegisterAutomatically = true});
  SystemsContainer::RegisterAutomatically();
  auto* container = SystemsContainer::Instance();
  EXPECT_EQ(Lines(LogType::Log), std::vector<std::string>{"System Tests.CSFast is already registered."});
  EXPECT_TRUE(Errors().empty()) << "no second instance is made to be refused";
  EXPECT_EQ(container->Owner().GetComponent<CSFast>(), nullptr);
  EXPECT_EQ(container->Find(typeid(CSFast)), &placed);
  EXPECT_NE(container->Owner().GetComponent<CSSlow>(), nullptr) << "the classes after it are still made";
}

TEST_F(SystemLifecycleTest, AwaitingOneSystemGivesItOneTickToBeCataloguedThenReportsItMissing) {
  // Both waits begin while neither system exists. What separates them is that CSSlow is created
  // before the next frame and CSFast is not.
  auto missing = Systems::SystemInitialization<CSFast>();
  auto late = Systems::SystemInitialization<CSSlow>();
  Create<CSSlow>(1);  // catalogued within the tick that the wait yields
  EXPECT_FALSE(missing.IsCompleted());
  device.Frame();
  EXPECT_TRUE(missing.IsCompleted());
  EXPECT_EQ(Errors(), std::vector<std::string>{"System Tests.CSFast is not cataloged."});
  EXPECT_FALSE(late.IsCompleted()) << "a system catalogued in time is awaited";
  // The slow system needs 1 second from its creation. The frame already played counts towards it,
  // so this carries it past the end.
  device.Play(1);
  EXPECT_TRUE(late.IsCompleted());
  // Still the one line about CSFast: the awaited system that came in time added none.
  EXPECT_EQ(Errors().size(), 1u);
}

TEST_F(SystemLifecycleTest, ASystemDeclaringEngineHooksGetsOnePrefixedLineForEachAndWorks) {
  SystemClasses::Add<CSDeclaresHooks>();
  auto& system = Create<CSDeclaresHooks>();
  EXPECT_EQ(Errors(), (std::vector<std::string>{
                          "<b>[CSDeclaresHooks]:</b> Prohibited method declared! System = Tests.CSDeclaresHooks; "
                          "methodName = EveryFrame",
                          "<b>[CSDeclaresHooks]:</b> Prohibited method declared! System = Tests.CSDeclaresHooks; "
                          "methodName = EveryLateFrame",
                      }));
  // The reported hooks are not cut off. Two frames give two calls of the override.
  device.Frames(2);
  EXPECT_EQ(system.frames, 2);
  EXPECT_TRUE(system.Initialized.Value());
}

TEST_F(SystemLifecycleTest, TheTagAwaiterWaitsForTheSystemsWithTheTagOnly) {
  // The puzzle tag covers a slow and a fast system and the hud tag only the fast one, so the same
  // fast system completes one wait at once and leaves the other open.
  SystemClasses::Add<CSSlow>({.Tags = {"puzzle"}});
  SystemClasses::Add<CSFast>({.Tags = {"puzzle", "hud"}});
  SystemClasses::Add<CSStuck>({.Tags = {"stuck"}});
  Create<CSSlow>(1);
  Create<CSFast>();
  Create<CSStuck>();
  auto puzzle = Systems::SystemsWithTagInitialization("puzzle");
  auto hud = Systems::SystemsWithTagInitialization("hud");
  auto stuck = Systems::SystemsWithTagInitialization("stuck");
  auto nobody = Systems::SystemsWithTagInitialization("nobody");
  EXPECT_TRUE(hud.IsCompleted()) << "its one system is initialised";
  EXPECT_FALSE(nobody.IsCompleted()) << "with no system of the tag it yields once";
  device.Frame();
  EXPECT_TRUE(nobody.IsCompleted());
  // With the single frame before it this stays short of the slow system's 1 second, and the 0.3
  // seconds that follow go beyond it.
  device.Play(0.8);
  EXPECT_FALSE(puzzle.IsCompleted());
  device.Play(0.3);
  EXPECT_TRUE(puzzle.IsCompleted()) << "a system without the tag that never initialises holds up nothing";
  device.Play(5);
  EXPECT_FALSE(stuck.IsCompleted());
}

/// Keeps a subscription from its set-up in LifetimeDisposables and looks at it when it is disabled.
struct CSWatching final : BaseSystem {
  ReactiveCommand<> poke;
  int pokes = 0;
  // Starts at -1, so that a disable hook that never ran cannot be taken for one that heard 0
  // pokes.
  int pokesHeardByDisable = -1;
  Task<> OnSystemEnable() override {
    // Ties the subscription to the system's enabled time, so no line of this class has to end it.
    poke.Subscribe([this] { ++pokes; }).AddTo(LifetimeDisposables);
    return CompletedTask();
  }
  void OnSystemDisable() override {
    // The hook pokes the system itself and keeps the difference. In the test `pokes` is 1 before
    // and 1 after, which gives 0; a subscription still alive would give 1.
    int before = pokes;
    poke.Execute();
    pokesHeardByDisable = pokes - before;
  }
};

TEST_F(SystemLifecycleTest, DisablingEndsTheSystemsSubscriptionsBeforeItsDisableHookRuns) {
  auto& system = Create<CSWatching>();
  system.poke.Execute();
  EXPECT_EQ(system.pokes, 1);
  system.SetEnabled(false);
  EXPECT_EQ(system.pokesHeardByDisable, 0);
}

}  // namespace Tests
