// Sound and vibration feedback: the facades before their managers, the lines for what the configuration lacks, and
// the rate limit of the default vibration.
#include <gtest/gtest.h>

#include "GameFixture.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/services/AudioSource.h"
#include "game/data/MData.h"
#include "game/feedback/MSound.h"
#include "game/feedback/MVibrations.h"
#include "game/feedback/Sound.h"
#include "game/feedback/Vibrations.h"

using namespace Zelmora::Tarnwick;
using namespace Zelmora::Tarnwick::AppManagers;
using Configs::SoundTypes;
using Configs::VibrationsTypes;

namespace Tests {

/// The data managers with a sound manager whose configuration has a click and a clip-less fail sound, and a
/// vibration manager that knows the click and the win only.
struct FeedbackGame {
  GameFixture game;
  // Kept apart from construction so that a test can act before the managers exist or change the
  // time scale first. The three frames give the managers time to register.
  void Start() { game.Place("FeedbackManagers", 3); }
  // Counts the calls that reached the device, so requests dropped by the switch, the configuration
  // or the rate limit don't show up here.
  std::size_t Vibrated() { return game.device->Vibrations().calls.size(); }
};

// Start is left out on purpose: the facades then find no manager, and each must log its error once
// instead of failing.
TEST(Feedback, TheFacadesBeforeTheirManagersLogOneLineAndPlayNothing) {
  FeedbackGame feedback;
  auto& game = feedback.game;
  Sound::PlaySound(SoundTypes::UIButtonClick);
  Vibrations::PlayVibration(VibrationsTypes::UIButtonClick);
  EXPECT_EQ(game.CountLogs("[MSound]: Action failed. Sound Manager is not initialized yet.", Engine::LogType::Error),
            1);
  EXPECT_EQ(
      game.CountLogs("[MVibration]: Action failed. Vibration Manager is not initialized yet.", Engine::LogType::Error),
      1);
  EXPECT_TRUE(game.device->Sounds().Voices().empty());
  EXPECT_EQ(feedback.Vibrated(), 0u);
}

TEST(Feedback, WhatTheConfigurationLacksIsLoggedAndNotPlayed) {
  FeedbackGame feedback;
  feedback.Start();
  auto& game = feedback.game;
  // Both switches are on, so that the silence checked below can only come from the configuration
  // and not from the player's settings.
  game.Get<MData>().SoundEnabled = true;
  game.Get<MData>().VibrationEnabled = true;
  Sound::PlaySound(SoundTypes::UIButtonClick);
  // ASSERT rather than EXPECT, because the next check reads the first voice and mustn't run on an
  // empty list.
  ASSERT_EQ(game.device->Sounds().Voices().size(), 1u);
  EXPECT_EQ(game.device->Sounds().Voices()[0].clip, "sounds/click.wav");
  // Two different gaps with a line of their own: the collision has no entry at all, while the fail
  // sound has an entry without a clip. No frame passes, so the one voice counted afterwards is
  // still the click.
  Sound::PlaySound(SoundTypes::Collision);
  Sound::PlaySound(SoundTypes::LevelFailed);
  EXPECT_EQ(game.CountLogs("[SoundManager]: Collision sound is missing"), 1);
  EXPECT_EQ(game.CountLogs("[SoundManager]: sound audio clip is missing"), 1);
  EXPECT_EQ(game.device->Sounds().Voices().size(), 1u);

  Vibrations::PlayVibration(VibrationsTypes::RoundLose);
  EXPECT_EQ(game.CountLogs("[Vibrations] RoundLose vibration is missing"), 1);
  EXPECT_EQ(feedback.Vibrated(), 0u);
  Vibrations::PlayVibration(VibrationsTypes::RoundWin);
  ASSERT_EQ(feedback.Vibrated(), 1u);
  EXPECT_EQ(game.device->Vibrations().calls[0].milliseconds, 40);
  EXPECT_EQ(game.CountLogs("[Vibrations] Played RoundWin vibration"), 1);
}

TEST(Feedback, DefaultVibrationsCloserThanElevenMillisecondsAreDroppedAndCustomOnesNever) {
  struct Case {
    double apart;
    std::size_t vibrations;
  };
  // The limit lies at 11 ms: 10.5 ms apart still gives one vibration, 12 ms gives two. The first
  // request of each case passes because Start has already moved game time far enough from the time
  // stamp's zero.
  for (auto [apart, vibrations] : {Case{0, 1}, Case{0.005, 1}, Case{0.0105, 1}, Case{0.012, 2}, Case{0.5, 2}}) {
    // A new game for each case, since the time stamp and the recorded calls would otherwise carry
    // over into the next one.
    FeedbackGame fresh;
    fresh.Start();
    fresh.game.Get<MData>().VibrationEnabled = true;
    fresh.game.Get<MVibrations>().PlayVibration(VibrationsTypes::UIButtonClick);
    // For the case of 0 no frame runs, so both requests fall on the same moment of game time.
    if (apart > 0) fresh.game.device->Frame(apart);
    fresh.game.Get<MVibrations>().PlayVibration(VibrationsTypes::UIButtonClick);
    EXPECT_EQ(fresh.Vibrated(), vibrations) << apart << " s apart";
    // Two wins at the same moment must both get through: the case of 0 s ends at 1 + 2 = 3 calls.
    fresh.game.Get<MVibrations>().PlayVibration(VibrationsTypes::RoundWin);
    fresh.game.Get<MVibrations>().PlayVibration(VibrationsTypes::RoundWin);
    EXPECT_EQ(fresh.Vibrated(), vibrations + 2) << "custom vibrations are not limited";
  }
}

TEST(Feedback, WithVibrationsOffNothingVibratesAndTheTimeStampStays) {
  FeedbackGame feedback;
  feedback.Start();
  auto& game = feedback.game;
  game.Get<MData>().VibrationEnabled = false;
  game.Get<MVibrations>().PlayVibration(VibrationsTypes::UIButtonClick);
  game.Get<MData>().VibrationEnabled = true;
  // No frame lies between the two requests, so if the one made while off had moved the time stamp,
  // this one would be dropped and the count would be 0.
  game.Get<MVibrations>().PlayVibration(VibrationsTypes::UIButtonClick);
  EXPECT_EQ(feedback.Vibrated(), 1u) << "the request while off moved no time stamp";
}

TEST(Feedback, EveryDefaultRequestMovesTheTimeStampSoASteadyStreamVibratesOnce) {
  FeedbackGame feedback;
  feedback.Start();
  feedback.game.Get<MData>().VibrationEnabled = true;
  // The requests come at 0, 6, 12 ms and so on up to 54 ms. If only real vibrations moved the time
  // stamp, those at 0, 12, 24, 36 and 48 ms would pass and the count would be 5.
  for (int i = 0; i < 10; ++i) {
    feedback.game.Get<MVibrations>().PlayVibration(VibrationsTypes::UIButtonClick);
    feedback.game.device->Frame(0.006);
  }
  EXPECT_EQ(feedback.Vibrated(), 1u) << "each request came 6 ms after the last one, dropped or not";
}

TEST(Feedback, ADefaultRequestExactlyElevenMillisecondsAfterTheLastIsDropped) {
  FeedbackGame feedback;
  // Game time stays at zero while the managers start, so that the requests below fall exactly 0.011 s apart.
  feedback.game.device->App().GetTime().SetTimeScale(0);
  feedback.Start();
  feedback.game.Get<MData>().VibrationEnabled = true;
  feedback.game.device->App().GetTime().SetTimeScale(1);
  auto& vibrations = feedback.game.Get<MVibrations>();
  feedback.game.device->Frame(0.011);
  vibrations.PlayVibration(VibrationsTypes::UIButtonClick);  // 0.011 s after the time stamp's start at zero
  feedback.game.device->Frame(0.011);
  // At 0.022 s, again exactly 0.011 s after the last request. That one was dropped but still moved
  // the time stamp; measured from zero, this one would be 22 ms late and would vibrate.
  vibrations.PlayVibration(VibrationsTypes::UIButtonClick);
  EXPECT_EQ(feedback.Vibrated(), 0u);
  // The time stamp is now at 0.022 s, and 0.012 s more is the first gap above the limit.
  feedback.game.device->Frame(0.012);
  vibrations.PlayVibration(VibrationsTypes::UIButtonClick);
  EXPECT_EQ(feedback.Vibrated(), 1u);
}

}  // namespace Tests
