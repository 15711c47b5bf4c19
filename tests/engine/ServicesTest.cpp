#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/SceneObject.h"
#include "engine/services/Analytics.h"
#include "engine/services/AudioSource.h"
#include "engine/services/SystemInfo.h"
#include "platform/headless/HeadlessDevice.h"

namespace Engine {
namespace {

TEST(Services, AudioSourcesOverlapOneShotsAndStopWithTheirObject) {
  HeadlessDevice device;
  device.App().SetSceneSource([](const std::string&) { return [](Scene&) {}; });
  device.App().Start("Room");
  auto& object = device.App().CreateObject("Speaker");
  auto& source = object.AddComponent<AudioSource>();
  source.SetClip("sounds/music.wav");
  source.SetLoop(true);
  source.Play();
  source.PlayOneShot("sounds/click.wav", 0.5f);
  source.PlayOneShot("sounds/click.wav");
  source.SetMute(true);
  auto& voices = device.Sounds().Voices();
  ASSERT_EQ(voices.size(), 3u);
  EXPECT_TRUE(voices[0].loop);
  EXPECT_EQ(voices[1].clip, "sounds/click.wav");
  EXPECT_EQ(voices[2].volume, 0);  // muted, still playing
  EXPECT_TRUE(source.IsPlaying());
  source.Pause();
  EXPECT_FALSE(source.IsPlaying());
  object.Destroy();
  device.Frame();
  EXPECT_FALSE(voices[0].playing || voices[1].playing || voices[2].playing);
}

TEST(Services, WebAnswersArriveInALaterFrame) {
  HeadlessDevice device;
  device.Web().SetResponder([](const WebRequest& request) { return WebResponse{200, "hi " + request.url, ""}; });
  std::optional<WebResponse> answer;
  device.App().Get<WebRequests>().Send({.url = "https://example.invalid/a"}, [&](const WebResponse& r) { answer = r; });
  EXPECT_FALSE(answer);
  device.Frame();
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->Succeeded());
  EXPECT_EQ(answer->body, "hi https://example.invalid/a");
}

TEST(Services, AnalyticsEventsAreOneJsonLineEach) {
  HeadlessDevice device;
  auto& analytics = device.App().Get<Analytics>();
  analytics.Event({{"status", "complete"}, {"level", "3"}});
  analytics.Event({{"status", "fail"}, {"level", "\"4\""}});
  std::ifstream in(device.DataFolder() / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"status": "complete", "level": "3"})");
  EXPECT_EQ(second, R"({"status": "fail", "level": "\"4\""})");
}

TEST(Services, RewardedAdsRewardOnlyWhenWatchedToTheEnd) {
  HeadlessDevice device;
  auto& ads = device.App().Get<Advertisements>();
  std::vector<bool> results;
  ads.ShowRewarded([&](bool rewarded) { results.push_back(rewarded); });
  EXPECT_TRUE(ads.IsShowing());
  device.Ads().Close(false);
  ads.ShowRewarded([&](bool rewarded) { results.push_back(rewarded); });
  device.Ads().Close(true);
  EXPECT_EQ(results, (std::vector<bool>{false, true}));
  EXPECT_FALSE(ads.IsShowing());
}

TEST(Services, LocalesNameLanguages) {
  for (auto [locale, language] : std::vector<std::pair<std::string, std::string>>{
           {"ru_RU.UTF-8", "Russian"}, {"en_GB", "English"}, {"C", "English"}, {"", "English"}, {"xx_YY", "Unknown"}})
    EXPECT_EQ(SystemInfo::LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace Engine
