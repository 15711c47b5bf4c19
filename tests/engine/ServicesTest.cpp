/*
 * Drives sound, web requests, analytics, adverts and locale lookup without real hardware or
 * network. The first four tests each build a HeadlessDevice, use a service that runs inside its
 * App, and read the effect back from the device's voices, data folder or recorded advert calls, or
 * through a callback. Deferred work moves on when a test calls Frame, so checks before and after
 * that call separate what is immediate from what waits. The locale test calls a static function
 * and needs no device.
 */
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
  // The list is held by reference and read again after the object is gone, so stopped voices have
  // to keep their places for the indexes below to stay valid.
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
  // Stays empty until the callback runs, which tells no answer yet from an answer with an empty
  // body. The callback writes to it by reference, so it must outlive the frame that delivers the
  // answer.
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
  // The file is read while the service is still alive, so an event has to be on disk by the time
  // Event returns.
  std::ifstream in(device.DataFolder() / "analytics.jsonl");
  std::string first, second;
  std::getline(in, first);
  std::getline(in, second);
  EXPECT_EQ(first, R"({"status": "complete", "level": "3"})");
  EXPECT_EQ(second, R"({"status": "fail", "level": "\"4\""})");
}

TEST(Services, TheRecordedNetworkServesWhatItWasInitialisedForAndRecordsEveryCall) {
  HeadlessDevice device;
  auto& ads = device.App().Get<Advertisements>();
  struct : RewardedVideoListener {
    std::vector<std::string> heard;
    void OnRewardedVideoShown() override {}
    void OnRewardedVideoFinished(double, const std::string& name) override { heard.push_back(name); }
    void OnRewardedVideoClosed(bool finished) override { heard.push_back(finished ? "end" : "early"); }
  } listener;
  EXPECT_FALSE(ads.Show(AdShowStyle::Rewarded, "default")) << "nothing is loaded before the network starts";
  ads.Initialize("key", AdKind::Rewarded | AdKind::Interstitial, true);
  ads.SetRewardedVideoListener(&listener);
  EXPECT_TRUE(ads.Show(AdShowStyle::Rewarded, "default"));
  EXPECT_TRUE(ads.IsShowing());
  device.Ads().Close(false);
  ads.Show(AdShowStyle::Rewarded, "default");
  device.Ads().Close(true);
  // Closing early reaches the listener as a single call; closing after the end reports the
  // reward's name first and the close second.
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"early", "hint", "end"}));
  EXPECT_FALSE(ads.IsShowing());
  device.Ads().loaded[AdKind::Interstitial] = false;
  EXPECT_FALSE(ads.CanShow(AdKind::Interstitial, "default"));
  EXPECT_FALSE(ads.Show(AdShowStyle::BannerBottom, "default")) << "banners were not asked for";
  std::vector<std::string> names;
  for (auto& call : device.Ads().calls) names.push_back(call.name);
  // The refused first request is in the list too, ahead of Initialize, which is why Initialize has
  // index 1 below. The CanShow and IsShowing queries leave no entry.
  EXPECT_EQ(names, (std::vector<std::string>{"ShowRewarded", "Initialize", "SetRewardedVideoListener", "ShowRewarded",
                                             "ShowRewarded", "ShowBanner"}));
  EXPECT_EQ(device.Ads().calls[1].arguments, "131 consent");
}

TEST(Services, LocalesNameLanguages) {
  // C and the empty locale fall back to English, whereas a well-formed code that is not known
  // gives Unknown.
  for (auto [locale, language] : std::vector<std::pair<std::string, std::string>>{
           {"ru_RU.UTF-8", "Russian"}, {"en_GB", "English"}, {"C", "English"}, {"", "English"}, {"xx_YY", "Unknown"}})
    EXPECT_EQ(SystemInfo::LanguageOfLocale(locale), language) << locale;
}

}  // namespace
}  // namespace Engine
