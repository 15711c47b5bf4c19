// The reachability monitor on the scripted web requests: a check's length in game time, retries every frame, the
// re-check while unreachable, a restart that drops the request in flight, and a second life after a disable.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "engine/core/Log.h"
#include "foundation/contracts/Container.h"
#include "foundation/modules/networking/NetworkManager.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules;
using namespace Kestrine::Common::Modules::Networking;

namespace Tests {

// Runs the network monitor on a headless device whose web answers are scripted, and reads the
// result through the registered contract. Each test sets an answer, raises the update command and
// lets frames or game time pass, then compares the status and the number of requests sent. The
// constructor sets a timeout of half a second, and the play times in the tests are chosen around
// it and around a re-check delay of ten seconds.
struct ReachabilityTest : ::testing::Test {
  ReachabilityTest() {
    monitor.SetTimeout(0.5);
    device.Frame();
  }
  // Resolved anew at each call, so that a test sees the contract disappear and return. Status
  // dereferences the result, so it may be called only while the monitor is registered.
  std::shared_ptr<CNetworkManager> Contract() { return Modules::All().Resolve<CNetworkManager>(); }
  InternetStatus Status() { return Contract()->InternetStatus.Value(); }
  void Answer(int status) {
    // The status is captured by value because the responder is called after Answer has returned.
    device.Web().SetResponder([status](const WebRequest&) { return WebResponse{status, "", ""}; });
  }
  std::size_t Sent() { return device.Web().Sent().size(); }

  HeadlessDevice device;
  // Declared after the device, because members are initialized in declaration order and this one
  // needs the app.
  NetworkManager& monitor = device.App().CreateObject("Network").AddComponent<NetworkManager>();
};

TEST_F(ReachabilityTest, AnAnswerMakesItConnectedAndEndsTheCycle) {
  Answer(200);
  EXPECT_EQ(Status(), InternetStatus::None);
  Contract()->UpdateConnectionStatus.Execute();
  ASSERT_EQ(Sent(), 1u);
  EXPECT_EQ(device.Web().Sent()[0].url, monitor.ProbeUrl());
  EXPECT_EQ(Status(), InternetStatus::None) << "the status keeps its value until the check ends";
  device.Frames(2);
  EXPECT_EQ(Status(), InternetStatus::Connected);
  // Thirty seconds is well past the re-check delay, so a connected monitor that still polled would
  // show a second request.
  device.Play(30);
  EXPECT_EQ(Sent(), 1u);
}

TEST_F(ReachabilityTest, FailuresAreRetriedEveryFrameUntilTheTimeoutThenCheckedAgainAfterTheDelay) {
  // No status and a server error count alike as failures. The second round begins with the
  // Connected left by the first, so the old value kept during the check is None once and Connected
  // once.
  for (int status : {0, 503}) {
    Answer(status);
    std::size_t before = Sent();
    auto was = Status();
    Contract()->UpdateConnectionStatus.Execute();
    device.Play(0.45);
    EXPECT_EQ(Status(), was);
    EXPECT_GE(Sent() - before, 10u) << "about one request every other frame: sent, then failed";
    // 0.45 + 0.1 = 0.55 seconds, just past the timeout of 0.5.
    device.Play(0.1);
    EXPECT_EQ(Status(), InternetStatus::NotReachable);
    std::size_t afterCheck = Sent();
    // The check ended about 0.5 seconds after the command, so the next is due at about 10.5. This
    // stops at 10.35, and the 0.3 below passes the mark.
    device.Play(9.8);
    EXPECT_EQ(Sent(), afterCheck) << "nothing until the re-check";
    Answer(200);
    device.Play(0.3);
    EXPECT_EQ(Status(), InternetStatus::Connected);
    EXPECT_EQ(Sent(), afterCheck + 1);
  }
}

TEST_F(ReachabilityTest, ATimeoutOfZeroReportsAtOnceAndAPausedClockStopsTheCycle) {
  monitor.SetTimeout(0);
  Answer(200);
  Contract()->UpdateConnectionStatus.Execute();
  // Reported before Execute returns, with no frame run and no request sent, even though the web
  // would have answered 200.
  EXPECT_EQ(Status(), InternetStatus::NotReachable);
  EXPECT_EQ(Sent(), 0u);
  // The re-check needs a timeout above zero, or it would again report NotReachable without asking.
  monitor.SetTimeout(0.5);
  device.App().GetTime().SetTimeScale(0);
  device.Play(20);
  EXPECT_EQ(Sent(), 0u) << "the re-check delay counts game time";
  device.App().GetTime().SetTimeScale(1);
  device.Play(10.1);
  EXPECT_EQ(Status(), InternetStatus::Connected);
}

TEST_F(ReachabilityTest, RaisingTheCommandAgainDropsTheRequestInFlight) {
  int requests = 0;
  // Only the first request would succeed. A Connected status at the end would therefore mean that
  // the dropped request had still been counted.
  device.Web().SetResponder([&](const WebRequest&) { return WebResponse{++requests == 1 ? 200 : 0, "", ""}; });
  Contract()->UpdateConnectionStatus.Execute();
  Contract()->UpdateConnectionStatus.Execute();
  device.Play(1);
  EXPECT_EQ(Status(), InternetStatus::NotReachable) << "the first request's answer came too late to count";
}

TEST_F(ReachabilityTest, AfterADisableAndAnEnableItWorksAgain) {
  Answer(0);
  Contract()->UpdateConnectionStatus.Execute();
  monitor.SetEnabled(false);
  EXPECT_EQ(Contract(), nullptr) << "unregistered";
  std::size_t sent = Sent();
  // Longer than the timeout and the re-check delay together, 10.5 seconds, so either of them going
  // on would send a request.
  device.Play(15);
  EXPECT_EQ(Sent(), sent) << "no check goes on while disabled";
  monitor.SetEnabled(true);
  ASSERT_NE(Contract(), nullptr);
  Answer(200);
  Contract()->UpdateConnectionStatus.Execute();
  device.Frames(2);
  EXPECT_EQ(Status(), InternetStatus::Connected);
}

TEST_F(ReachabilityTest, AlwaysConnectedAndTheAlternativePage) {
  {
    LogRecording log;
    monitor.SetStateAlwaysConnected(true);
    Contract()->UpdateConnectionStatus.Execute();
    EXPECT_EQ(Status(), InternetStatus::Connected);
    EXPECT_EQ(Sent(), 0u);
    EXPECT_EQ(log.Lines(LogType::Warning),
              std::vector<std::string>{"[MNetwork]: Connection state always is CONNECTED!!!"});
  }
  monitor.SetStateAlwaysConnected(false);
  monitor.SetRequestForChinese(true);
  Contract()->UpdateConnectionStatus.Execute();
  // The first request of the whole test, since the always-connected check above sent none.
  EXPECT_EQ(device.Web().Sent().at(0).url, monitor.AlternativeProbeUrl());
}

TEST_F(ReachabilityTest, TheStatusOutlivesTheMonitor) {
  Answer(200);
  // This shared pointer keeps the contract alive after the monitor is destroyed, so its status can
  // be read even though the registry no longer resolves it.
  auto contract = Contract();
  contract->UpdateConnectionStatus.Execute();
  device.Frames(2);
  monitor.Owner().Destroy();
  device.Frame();
  EXPECT_EQ(Modules::All().Resolve<CNetworkManager>(), nullptr);
  EXPECT_EQ(contract->InternetStatus.Value(), InternetStatus::Connected) << "the last value the monitor published";
}

}  // namespace Tests
