// The advertisement adapter: its start-up calls to the network in order, the check of the account key, and the
// calls it makes for interstitials and banners.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "GameFixture.h"
#include "engine/graphics/Screen.h"
#include "game/ads/AdsManager.h"

namespace Tests {

namespace {
// Reduces the recorded calls to their names in the order they were made, so a test can compare a
// whole sequence at once and check the arguments separately by index.
std::vector<std::string> Names(const Engine::RecordingAdvertisements& ads) {
  std::vector<std::string> names;
  for (auto& call : ads.calls) names.push_back(call.name);
  return names;
}

// A running game with one AdsManager in it. The pointer ads refers to a component that belongs to
// the game's application, so it must not be used after game is gone.
struct AdsGame {
  GameFixture game;
  AdsManager* ads = nullptr;
  explicit AdsGame(Engine::ApplicationSettings settings = TestSettings()) : game(nullptr, std::move(settings)) {
    ads = &game.device->App().CreateObject("Ads").AddComponent<AdsManager>();
    // The consent answer comes a frame after the request, so one frame would not be enough to see
    // the complete start-up that the tests below count on.
    game.device->Frames(2);
  }
  Engine::RecordingAdvertisements& Network() { return game.device->Ads(); }
};
}  // namespace

TEST(AdsManager, StartingUpAsksForConsentThenStartsTheNetworkAndShowsTheBanner) {
  AdsGame ads;
  // The whole list is compared, so an additional, missing or reordered start-up call fails here.
  // The argument checks below index into this same order: 1 is the mute call, 2 the initialisation
  // and 5 the banner.
  EXPECT_EQ(Names(ads.Network()),
            (std::vector<std::string>{"RequestConsentInfoUpdate", "MuteVideosIfCallsMuted", "Initialize",
                                      "SetRewardedVideoListener", "SetInterstitialListener", "ShowBanner"}));
  EXPECT_EQ(ads.Network().calls[1].arguments, "true");
  EXPECT_EQ(ads.Network().calls[2].arguments, "135 consent") << "interstitial, banner and rewarded video";
  EXPECT_EQ(ads.Network().calls[5].arguments, "default");
  EXPECT_EQ(ads.Network().AppKey(), "0123456789abcdef0123456789abcdef0123456789abcdef");
  EXPECT_EQ(ads.ads->currentConsent.status, Engine::AdConsent::Status::Personalized) << "answered the next frame";
  EXPECT_TRUE(ads.Network().IsBannerShown());
  EXPECT_EQ(ads.game.CountProblems(), 0);
}

TEST(AdsManager, AKeyThatIsNotFortyEightLowercaseHexDigitsStartsNothingAndIsNeverLogged) {
  // This key has the accepted form itself. The cases that use it go wrong in what surrounds it,
  // which shows that the errors for a wrong type or bad JSON do not quote the value they found.
  const std::string key = "c0ffee5a1d5a1d5a1d5a1d5a1d5a1d5a1d5a1d5a1d5a1d00";
  struct Case {
    std::string file;
    std::string error;
  };
  // The first cases are strings that break the format: upper case, too short, a last character
  // that is no hexadecimal digit. The next ones put the key inside a list or an object, and the
  // last two break the JSON itself. In the control character case the text before the key takes 12
  // columns and the key 48, so the bad character stands in column 61.
  for (auto [file, error] : std::vector<Case>{
           {R"({"appKey": "0123456789ABCDEF0123456789ABCDEF0123456789ABCDEF"})",
            "appKey must be 48 lowercase hexadecimal digits"},
           {R"({"appKey": "0123456789abcdef"})", "appKey must be 48 lowercase hexadecimal digits"},
           {R"({"appKey": "0123456789abcdef0123456789abcdef0123456789abcdeg"})",
            "appKey must be 48 lowercase hexadecimal digits"},
           {R"({"appKey": ""})", "appKey must be 48 lowercase hexadecimal digits"},
           {R"({"appKey": [")" + key + R"("]})", "/appKey: expected a string, got a list"},
           {R"({"appKey": {"key": ")" + key + R"("}})", "/appKey: expected a string, got an object"},
           {R"({"appKey": [[")" + key + R"(", 1]]})", "/appKey: expected a string, got a list"},
           {R"({"appKey": ")" + key + "\x01\"}", "line 1, column 61: bad JSON"},  // a control character in it
           {R"({"appKey": ")" + key + "}", "bad JSON"},                           // no closing quote
       }) {
    auto settings = TestSettings();
    // The process id keeps test processes that run at the same time out of each other's folder.
    auto folder = std::filesystem::temp_directory_path() / ("tarnwick-adkey-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "config");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the game below reads it.
    std::ofstream(folder / "config" / "Advertising.json") << file;
    settings.assetFolder = folder;
    {
      // The inner block ends the game before remove_all deletes the asset folder it was started
      // on.
      AdsGame ads(settings);
      EXPECT_TRUE(ads.Network().calls.empty()) << file;
      EXPECT_FALSE(ads.Network().IsInitialized());
      EXPECT_EQ(ads.game.CountLogs("config/Advertising.json", Engine::LogType::Error), 1) << file;
      EXPECT_EQ(ads.game.CountLogs(error), 1) << file;
      for (auto& message : Engine::Logger::Recorded()) {
        // Searching for the first eight characters also catches a message that holds just a
        // shortened key.
        EXPECT_EQ(message.text.find(key.substr(0, 8)), std::string::npos) << "the key stays out of the log";
        EXPECT_EQ(message.text.find("0123456789"), std::string::npos) << "so does a key that is not one";
      }
    }
    std::filesystem::remove_all(folder);
  }
}

TEST(AdsManager, AnInterstitialShowsOnlyWhenOneIsLoadedAndNoPrecache) {
  AdsGame ads;
  ads.game.device->Play(41);
  struct Case {
    bool loaded, precache;
    const char* call;
  };
  // A loaded precache counts as nothing to show: the manager asks for a proper interstitial
  // instead, just as it does when none is loaded.
  for (auto [loaded, precache, call] : {Case{true, false, "ShowInterstitial"}, Case{false, false, "CacheInterstitial"},
                                        Case{true, true, "CacheInterstitial"}}) {
    ads.Network().loaded[Engine::AdKind::Interstitial] = loaded;
    ads.Network().precache[Engine::AdKind::Interstitial] = precache;
    ads.Network().calls.clear();
    // Set by hand for each case, because the ShowInterstitial call of the case before has cleared
    // it.
    ads.ads->interstitialTimerReady = true;
    ads.ads->ShowInterstitial();
    ASSERT_EQ(ads.Network().calls.size(), 1u);
    EXPECT_EQ(ads.Network().calls[0].name, call) << loaded << precache;
    EXPECT_FALSE(ads.ads->interstitialTimerReady) << "the timer starts again";
    // The first case leaves an interstitial on the screen. It is closed so that the next case
    // starts with nothing showing.
    if (ads.Network().IsShowing()) ads.Network().Close();
  }
}

TEST(AdsManager, TheBannerIsDestroyedAndTheBannerViewStandsATenthOfTheScreenAboveTheBottom) {
  AdsGame ads;
  Engine::Screen::Set({1080, 2340}, 420, {});
  // Drops the start-up calls, among them the first ShowBanner, so that the list compared below
  // starts with DestroyBanner.
  ads.Network().calls.clear();
  ads.ads->DestroyBanner();
  EXPECT_FALSE(ads.Network().IsBannerShown());
  ads.ads->ShowBannerView();
  EXPECT_TRUE(ads.Network().IsBannerShown());
  ads.ads->HideBannerView();
  EXPECT_FALSE(ads.Network().IsBannerShown());
  ASSERT_EQ(Names(ads.Network()), (std::vector<std::string>{"DestroyBanner", "ShowBannerView", "HideBannerView"}));
  // The position depends on the screen set above: a tenth of 2340 is 234, and 2340 - 234 = 2106.
  EXPECT_EQ(ads.Network().calls[1].arguments, "2106 -2 default");
}

TEST(AdsManager, ARewardedVideoPlaysAlsoWithNoadsAndIsCachedWhenNoneIsLoaded) {
  struct Case {
    bool noads, loaded;
    const char* call;
  };
  for (auto [noads, loaded, call] :
       {Case{false, true, "ShowRewarded"}, Case{true, true, "ShowRewarded"}, Case{false, false, "CacheRewarded"}}) {
    AdsGame ads;
    // The flag is written when the manager is already running, and the rewarded video must still
    // play.
    if (noads) ads.game.store->SetInt("noads", 1);
    ads.Network().loaded[Engine::AdKind::Rewarded] = loaded;
    ads.Network().calls.clear();
    ads.ads->ShowRewarded();
    EXPECT_EQ(Names(ads.Network()), std::vector<std::string>{call}) << "noads " << noads << ", loaded " << loaded;
  }
}

TEST(AdsManager, AVideoWatchedTenSecondsBeforeAWonLevelPutsItsInterstitialOffForFortySeconds) {
  AdsGame ads;
  ads.game.device->Play(41);
  ads.ads->ShowRewarded();
  ads.Network().Close(true);
  ads.game.device->Play(10);
  ads.Network().calls.clear();
  ads.ads->ShowInterstitial();
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(ads.Network().calls.empty()) << ads.Network().calls.front();
  // 10 + 31 = 41 seconds since the video. The refused call above must not start the forty seconds
  // anew, or the interstitial would still be held back here.
  ads.game.device->Play(31);
  ads.ads->ShowInterstitial();
  EXPECT_EQ(Names(ads.Network()), std::vector<std::string>{"ShowInterstitial"}) << "41 s after the video";
}

}  // namespace Tests
