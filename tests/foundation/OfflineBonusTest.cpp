// The offline bonus: the absence counted on the uptime clock, its cap, the minimum absence, the bonus cap, one answer
// per request, also while the calculator is disabled or after it is enabled again, a refusal once it is gone, and
// the example's request.
#include <gtest/gtest.h>

#include "../engine/LogRecording.h"
#include "engine/core/Log.h"
#include "foundation/contracts/Container.h"
#include "foundation/modules/offline/OfflineBonusExample.h"
#include "foundation/modules/offline/OfflineBonusX.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules;
using namespace Kestrine::Common::Modules::OfflineBonus;

namespace Tests {

// The device must be declared before the calculator, because members are initialised in order and
// the calculator is created through it. The application owns the component, so the reference is
// unusable once its object is destroyed.
struct OfflineBonusTest : ::testing::Test {
  HeadlessDevice device;  // its clock starts at an uptime of 1000 s
  OfflineBonusX& calculator = device.App().CreateObject("Bonus").AddComponent<OfflineBonusX>();
  std::vector<float> answers;

  // The contract is resolved anew for each request, so it reaches whichever calculator is
  // registered at that moment. The tests read answers right after the call and thus rely on an
  // immediate reply.
  void Ask(float lastPlayTime, float rate) {
    Modules::All().Resolve<COfflineBonusX>()->GenerateBonus.Execute(
        {lastPlayTime, rate, [this](float bonus) { answers.push_back(bonus); }});
  }
};

TEST_F(OfflineBonusTest, TheUptimeIsInWholeSecondsWithHalvesToEven) {
  device.GetClock().Advance(0.5);
  // The uptime is 1000.5 here and rounds down to the even 1000; a second later 1001.5 rounds up to
  // the even 1002, and 1001.6 is simply nearest to 1002.
  EXPECT_EQ(COfflineBonusX::GetCurrentTime(), 1000);
  device.GetClock().Advance(1);
  EXPECT_EQ(COfflineBonusX::GetCurrentTime(), 1002);
  device.GetClock().Advance(0.1);
  EXPECT_EQ(COfflineBonusX::GetCurrentTime(), 1002);
}

TEST_F(OfflineBonusTest, TheBonusFollowsTheAbsence) {
  OfflineBonusConfig config;  // 3 days, 300 s minimum, no cap
  calculator.SetConfig(config);
  // Four days of uptime leave room for a stored moment further back than the three-day limit.
  device.GetClock().Advance(4 * 24 * 3600.0);
  // The uptime is 346,600 seconds, and a float holds whole numbers of that size exactly, so the
  // absences below carry no rounding error.
  float now = COfflineBonusX::GetCurrentTime();
  struct Case {
    float lastPlayTime, rate, bonus;
  } cases[] = {
      {0, 2, 0},                  // nothing stored
      {-5, 2, 0},                 //
      {now + 50, 2, 0},           // a reboot: the stored moment lies ahead of the uptime
      {now - 300, 2, 0},          // exactly the minimum is not enough
      {now - 301, 2, 602},        //
      {now - 1000, 1.25f, 1250},  //
      {now - 1000, -1, 0},        // never below zero
      {1, 1, 3 * 24 * 3600.0f},   // four days count as three
  };
  // A request that earns nothing is still answered, with 0. That gives one answer per case in the
  // same order, and the size check guards the indexing that follows.
  for (auto& c : cases) Ask(c.lastPlayTime, c.rate);
  ASSERT_EQ(answers.size(), std::size(cases));
  for (std::size_t i = 0; i < answers.size(); ++i) EXPECT_EQ(answers[i], cases[i].bonus) << "case " << i;

  config.limitMaxBonusAmount = true;
  config.maxBonusAmount = 99.9f;
  calculator.SetConfig(config);
  answers.clear();
  // 1000 seconds at a rate of 1 would be 1000; the cap brings it to 99.9, and the fraction is then
  // dropped to give 99.
  Ask(now - 1000, 1);
  std::vector<double> doubles;
  // The double request gives 1000 * 0.0505 = 50.5, which is under the cap and becomes 50.
  Modules::All().Resolve<COfflineBonusX>()->GenerateBonusDouble.Execute(
      {now - 1000, 0.0505, [&](double bonus) { doubles.push_back(bonus); }});
  EXPECT_EQ(answers, (std::vector<float>{99}));
  EXPECT_EQ(doubles, (std::vector<double>{50}));
}

TEST_F(OfflineBonusTest, ADisabledCalculatorStillAnswersAndEnablingAgainAnswersOnce) {
  calculator.SetEnabled(false);
  EXPECT_NE(Modules::All().Resolve<COfflineBonusX>(), nullptr);
  Ask(COfflineBonusX::GetCurrentTime() - 400, 1);
  EXPECT_EQ(answers, (std::vector<float>{400})) << "a request made while it is disabled is answered";
  answers.clear();
  // Enabling repeatedly must not attach the calculator to the contract's requests again, or the
  // single request below would be answered more than once.
  calculator.SetEnabled(true);
  calculator.SetEnabled(false);
  calculator.SetEnabled(true);
  Ask(COfflineBonusX::GetCurrentTime() - 400, 1);
  EXPECT_EQ(answers, (std::vector<float>{400}));
}

TEST_F(OfflineBonusTest, AGoneCalculatorRefusesWhatItIsStillAskedAndALaterOneServes) {
  LogRecording log;
  // The contract is kept from before the destruction, as a caller holding on to it would do;
  // resolving it later yields null.
  auto first = Modules::All().Resolve<COfflineBonusX>();
  // From here on the fixture's calculator reference must not be used.
  calculator.Owner().Destroy();
  device.Frame();
  EXPECT_EQ(Modules::All().Resolve<COfflineBonusX>(), nullptr) << "its contract leaves the registry with it";
  std::vector<double> doubles;
  first->GenerateBonus.Execute({1, 1, [this](float bonus) { answers.push_back(bonus); }});
  first->GenerateBonusDouble.Execute({1, 1, [&](double bonus) { doubles.push_back(bonus); }});
  EXPECT_TRUE(answers.empty());
  EXPECT_TRUE(doubles.empty());
  // Two identical lines are expected, one for the float request and one for the double request.
  EXPECT_EQ(log.Errors(), (std::vector<std::string>(2,
                                                    "[OfflineBonusX]: the calculator is gone; the bonus request "
                                                    "is refused")))
      << "a request held over from it is refused aloud, not dropped";

  // The refusals above are cleared so that the final check sees just the errors caused by the
  // later calculator.
  log.ClearRecorded();
  device.App().CreateObject("Later").AddComponent<OfflineBonusX>();
  auto later = Modules::All().Resolve<COfflineBonusX>();
  ASSERT_NE(later, nullptr);
  EXPECT_NE(later, first);
  // Ask resolves the contract again and so reaches the new calculator, not the one kept in first.
  Ask(COfflineBonusX::GetCurrentTime() - 400, 1);
  EXPECT_EQ(answers, (std::vector<float>{400}));
  EXPECT_TRUE(log.Errors().empty()) << "the later calculator is no duplicate";
}

TEST_F(OfflineBonusTest, TheExampleAsksForTenThousandSecondsAtStartAndOnEveryResume) {
  LogRecording log;
  // The clock starts at 1000, where a moment 10,000 seconds ago would be negative and earn
  // nothing. At 21,000 that moment is 11,000, a valid time to count from.
  device.GetClock().Advance(20000);
  device.App().CreateObject("Example").AddComponent<OfflineBonusExample>();
  device.Frame();
  // Pausing adds no line; the second of the two expected lines comes from the resume that follows.
  device.App().SetPaused(true);
  device.App().SetPaused(false);
  EXPECT_EQ(log.Lines(LogType::Log), (std::vector<std::string>{"GENERATED BONUS: 32750", "GENERATED BONUS: 32750"}));
  EXPECT_EQ(Logger::Recorded().size(), 2u) << "nothing else is said";
}

TEST(OfflineBonusExample, WithoutACalculatorItWarns) {
  HeadlessDevice device;
  LogRecording log;
  // There is no calculator on this device, so the example finds no contract to ask and its single
  // message is the warning.
  device.App().CreateObject("Example").AddComponent<OfflineBonusExample>();
  device.Frame();
  ASSERT_EQ(Logger::Recorded().size(), 1u);
  EXPECT_EQ(Logger::Recorded()[0].text, "GenerateBonus controller not initialized.");
}

}  // namespace Tests
