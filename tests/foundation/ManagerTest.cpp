// Managers register after their asynchronous initialisation, wait for each other in any creation order, and a
// missing one costs the start-up 30 seconds of the stepped clock and two error lines.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "engine/async/Wait.h"
#include "foundation/managers/Managers.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::ManagersCore;

namespace Tests {

// With no override here, initialisation has nothing to wait for, and registration is done by the
// time Create returns.
struct MConfig final : Manager<MConfig> {};

// The coroutine suspends until MConfig registers and then stores it, so config stays empty while
// the wait lasts.
struct MData final : Manager<MData> {
  Ref<MConfig> config;
  Task<> ManagerInitialization() override { config = co_await Managers::ResolveAsync<MConfig>(); }
};

// This waits for MData, which itself waits for MConfig, and so forms the end of a chain of three.
struct MGame final : Manager<MGame> {
  Ref<MData> data;
  Task<> ManagerInitialization() override { data = co_await Managers::ResolveAsync<MData>(); }
};

// The override is an ordinary function, not a coroutine. It withdraws first and then returns a
// finished task, so this manager exists without ever registering.
struct MNever final : Manager<MNever> {
  Task<> ManagerInitialization() override {
    AbortRegistration();
    return CompletedTask();
  }
};

// The override forwards to the base class's WhenCreated, and the flag shows that the override
// itself ran.
struct MDeclaresHook final : Manager<MDeclaresHook> {
  bool created = false;
  void WhenCreated() override {
    created = true;
    Manager<MDeclaresHook>::WhenCreated();
  }
};

// LogRecording is a base class, so it is constructed before the device member and destroyed after
// it; messages logged while the device is set up or torn down fall within its lifetime.
struct ManagerTest : ::testing::Test, LogRecording {
  HeadlessDevice device;
  template <class M>
  M& Create() {
    return device.App().CreateObject(Foundation::ShortTypeName<M>()).template AddComponent<M>();
  }
};

TEST_F(ManagerTest, ManagersWaitingForEachOtherRegisterInAnyCreationOrder) {
  // The chain is created back to front: the game waits for the data, and the data for a
  // configuration that does not exist yet.
  auto& game = Create<MGame>();
  auto& data = Create<MData>();
  EXPECT_EQ(Managers::Resolve<MGame>(), nullptr);
  // Creating the configuration releases the whole chain. No frame is stepped before the checks, so
  // the waiters must resume within this call.
  auto& config = Create<MConfig>();
  EXPECT_EQ(Managers::Resolve<MConfig>(), &config) << "an initialisation without a wait registers at once";
  EXPECT_EQ(Managers::Resolve<MData>(), &data);
  EXPECT_EQ(Managers::Resolve<MGame>(), &game);
  EXPECT_EQ(game.data.TryGet(), &data);

  auto all = Managers::AllManagersRegistration();
  // With no manager outstanding, the combined wait is finished on return and needs no clock step.
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_EQ(CountStartingWith("[ManagersContainer]"), 0);
}

TEST_F(ManagerTest, AManagerThatNeverRegistersCostsThirtySecondsAndTwoErrorLines) {
  Create<MConfig>();
  Create<MNever>();
  Create<MData>();
  auto all = Managers::AllManagersRegistration();
  // The two steps end at 29.5 and 30.5 seconds, on either side of the 30-second limit, with half a
  // second to spare on both.
  device.Play(29.5);
  EXPECT_FALSE(all.IsCompleted());
  device.Play(1.0);
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_EQ(CountStartingWith("[ManagersContainer]: Awaiting for Tests.MNever Manager timed out!"), 1);
  EXPECT_EQ(CountStartingWith("StackTrace: "), 1);
  // The trace is the waiter's, taken when it began to wait; a build without debug information names no frames.
  if (Engine::StackTraceText().find("TestBody") != std::string::npos) {
    // The text that StackTraceText gives here decides whether frame names are available; without
    // them this part is skipped, so the test also passes in a build that has no names.
    for (auto& message : Engine::Logger::Recorded()) {
      if (message.text.starts_with("StackTrace: ")) {
        EXPECT_NE(message.text.find("AllManagersRegistration"), std::string::npos) << message.text;
      }
    }
  }
  EXPECT_NE(Managers::Resolve<MData>(), nullptr) << "start-up goes on";
}

TEST_F(ManagerTest, DisablingDropsTheRegistrationAndEnablingRegistersAgain) {
  auto& config = Create<MConfig>();
  config.SetEnabled(false);
  EXPECT_EQ(Managers::Resolve<MConfig>(), nullptr);
  config.SetEnabled(true);
  EXPECT_EQ(Managers::Resolve<MConfig>(), &config);
}

TEST_F(ManagerTest, ASecondManagerOfOneTypeIsRefusedAndTheFirstStays) {
  auto& first = Create<MConfig>();
  auto& second = Create<MConfig>();
  // The two prefixes differ right after "Couldn't", so neither count includes the other line. One
  // refused manager produces both.
  EXPECT_EQ(CountStartingWith("[ManagersContainer]: Couldn't add"), 1);
  EXPECT_EQ(CountStartingWith("[ManagersContainer]: Couldn't register manager"), 1);
  EXPECT_EQ(Managers::Resolve<MConfig>(), &first);
  second.Owner().Destroy();
  EXPECT_EQ(Managers::Resolve<MConfig>(), nullptr) << "the duplicate's disable removes the type's entry";
}

TEST_F(ManagerTest, AClassThatDeclaresAnEngineHookGetsItsErrorLineAndWorks) {
  auto& manager = Create<MDeclaresHook>();
  EXPECT_EQ(CountStartingWith(
                "[Manager]: Prohibited method declared! Manager = Tests.MDeclaresHook; methodName = WhenCreated"),
            1);
  // The count above matches the full line for this hook; this one matches the prefix alone and so
  // rules out a report about a second hook.
  EXPECT_EQ(CountStartingWith("[Manager]: Prohibited method declared!"), 1);
  EXPECT_TRUE(manager.created);
  EXPECT_EQ(Managers::Resolve<MDeclaresHook>(), &manager);
}

}  // namespace Tests

namespace Tests {

TEST_F(ManagerTest, AWaitForTheLastRegisteredTypeEndsAtOnceEvenAfterItUnregistered) {
  auto& config = Create<MConfig>();
  config.SetEnabled(false);
  // Resolve yields null after a disable, but ResolveAsync still hands out the manager that
  // registered last, even though it is disabled.
  auto wait = Managers::ResolveAsync<MConfig>();
  ASSERT_TRUE(wait.IsCompleted());
  EXPECT_EQ(wait.Result().TryGet(), &config);
  Create<MGame>();  // waits for MData, which never comes
  // 31 seconds exceed the 30-second limit, so the game's wait ends with an empty result and its
  // initialisation runs on to the end.
  device.Play(31);
  EXPECT_EQ(CountStartingWith("[ManagersContainer]: Awaiting for Tests.MData Manager timed out!"), 1);
  EXPECT_NE(Managers::Resolve<MGame>(), nullptr) << "a manager whose wait yielded nothing still registers";
}

}  // namespace Tests

namespace Tests {

/// Takes a second of game time to initialise, and may withdraw at its end.
struct MSlow final : Manager<MSlow> {
  // The flag is read after the delay, so a test can still set it once the manager has been
  // created.
  bool abortAtTheEnd = false;
  Task<> ManagerInitialization() override {
    co_await Delay(1);
    if (abortAtTheEnd) AbortRegistration();
  }
};

TEST_F(ManagerTest, AManagerDisabledWhileItInitialisesIsNotRegisteredByThatInitialisation) {
  auto& slow = Create<MSlow>();
  device.Play(0.5);
  // The first initialisation began at 0 and would end at 1.0 seconds; enabling again at 0.5 starts
  // one that ends at 1.5. The checks at 1.1 and 1.6 seconds therefore tell the two apart.
  slow.SetEnabled(false);
  slow.SetEnabled(true);  // a second initialisation, which ends half a second after the first
  device.Play(0.6);
  EXPECT_EQ(Managers::Resolve<MSlow>(), nullptr) << "the first initialisation's end registers nothing";
  device.Play(0.5);
  EXPECT_EQ(Managers::Resolve<MSlow>(), &slow);
}

TEST_F(ManagerTest, AManagerThatAbortsAfterAnAwaitIsNeverRegisteredAndStaysCatalogued) {
  auto& slow = Create<MSlow>();
  slow.SetEnabled(false);
  slow.abortAtTheEnd = true;
  slow.SetEnabled(true);
  auto all = Managers::AllManagersRegistration();
  // Two seconds are well past the one-second delay, so the withdrawal has happened by now. The 29
  // seconds that follow bring the total to 31, beyond the limit.
  device.Play(2);
  EXPECT_EQ(Managers::Resolve<MSlow>(), nullptr);
  EXPECT_FALSE(all.IsCompleted()) << "the start-up still waits for its type";
  device.Play(29);
  EXPECT_TRUE(all.IsCompleted());
  EXPECT_EQ(CountStartingWith("[ManagersContainer]: Awaiting for Tests.MSlow Manager timed out!"), 1);
}

}  // namespace Tests
