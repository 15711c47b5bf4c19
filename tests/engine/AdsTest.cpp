// The advertisement stand-in that the player sees, driven on the headless device: the banner, the interstitial and
// its cross, the rewarded countdown, and the input the covering ads take.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/AdvertisementOverlay.h"
#include "engine/services/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

/// Writes down what the network calls back.
struct Listener final : InterstitialListener, RewardedVideoListener {
  // Both listener interfaces write into this one list, so comparing it whole also checks the order
  // of the calls.
  std::vector<std::string> heard;
  void OnInterstitialShown() override { heard.push_back("interstitial shown"); }
  void OnInterstitialClosed() override { heard.push_back("interstitial closed"); }
  void OnRewardedVideoShown() override { heard.push_back("video shown"); }
  void OnRewardedVideoFinished(double amount, const std::string& name) override {
    // The cast makes an amount of 1 read "1"; std::to_string of a double would give "1.000000".
    heard.push_back("video finished " + std::to_string(static_cast<int>(amount)) + " " + name);
  }
  void OnRewardedVideoClosed(bool finished) override {
    heard.push_back(finished ? "video closed at its end" : "video closed early");
  }
  bool Heard(const std::string& what) const { return std::find(heard.begin(), heard.end(), what) != heard.end(); }
};

struct AdsFixture : ::testing::Test {
  HeadlessDevice device;
  AdvertisementOverlay ads;
  Listener listener;
  int clicks = 0;

  /// A game button over the whole screen, under whatever the ads show.
  AdsFixture() {
    auto& canvas = device.App().CreateObject("Game");
    canvas.AddComponent<RectTransform>();
    canvas.AddComponent<CanvasScaler>().SetUiScaleMode(ScaleMode::ScaleWithScreenSize);
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<GraphicRaycaster>();
    auto& button = canvas.CreateChild("Button");
    auto& rect = button.AddComponent<RectTransform>();
    // Anchors at opposite corners of the parent make the button follow the canvas at whatever
    // screen size a test sets.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    button.AddComponent<Image>();
    button.AddComponent<Button>().OnClick.Subscribe([this] { ++clicks; });
    // The kinds are combined as bits, so one call makes all three available to the tests.
    ads.Initialize("key", AdKind::Interstitial | AdKind::Banner | AdKind::Rewarded, true);
    ads.SetInterstitialListener(&listener);
    ads.SetRewardedVideoListener(&listener);
    // One frame passes before a test starts, so the canvas has been through a layout when the
    // first hit is looked up.
    device.Frame();
  }
  void ShowBanner() { ads.Show(AdShowStyle::BannerBottom, "default"); }
  void ShowInterstitial() { ads.Show(AdShowStyle::Interstitial, "default"); }
  void ShowRewarded() { ads.Show(AdShowStyle::Rewarded, "default"); }
  // Names the object that a touch at this point would reach, or "none". The tests use it to find
  // the edges of an ad without having to tap.
  std::string HitAt(Vector2 at) {
    auto* graphic = EventSystem::Current().Raycast(at);
    return graphic ? graphic->Owner().Name() : "none";
  }
};

TEST_F(AdsFixture, TheBannerCoversTheBottom130DesignPixelsAndNothingElse) {
  EXPECT_FALSE(ads.IsBannerShown());
  ShowBanner();
  device.Frame();
  EXPECT_TRUE(ads.IsBannerShown());
  // Screen positions count upwards from the bottom: 60 lies within the banner's 130 pixels and 140
  // just above them.
  EXPECT_EQ(HitAt({540, 60}), "Banner");
  EXPECT_EQ(HitAt({540, 140}), "Button");
  // A banner does not count as showing here, since it leaves the game playable; only the covering
  // ads do.
  EXPECT_FALSE(ads.IsShowing());
  device.Tap({540, 960});  // the game still plays above it
  EXPECT_EQ(clicks, 1);
  ads.Hide(AdKind::Banner);
  device.Frame();
  EXPECT_EQ(HitAt({540, 60}), "Button");
}

TEST_F(AdsFixture, TheBannerViewStandsWhereTheGameAsksAndTheLabelsSpeakTheInterfaceLanguage) {
  Localization::Current().Language = "Russian";
  // The offset is counted down from the top: 1920 - 192 = 1728. Counted from the bottom, the
  // view's upper edge is at 192, so the hit at 182 finds the view and the one at 202 the button.
  ads.ShowBannerView(1920 - 1920 / 10, -2, "default");
  device.Frame();
  EXPECT_TRUE(ads.IsBannerShown());
  EXPECT_EQ(HitAt({540, 1920 - 1728 - 10}), "BannerView") << "its top 1728 pixels from the screen's top";
  EXPECT_EQ(HitAt({540, 1920 - 1728 + 10}), "Button");
  ShowRewarded();
  device.Frame();
  std::vector<std::string> labels;
  for (auto* text : device.App().FindComponents<Text>())
    if (text->Owner().Name() == "Label") labels.push_back(text->GetText());
  EXPECT_EQ(labels, (std::vector<std::string>(2, "Реклама"))) << "the banner view's and the video's";
  Localization::Current().Language = "English";
  // The labels already on screen take up the new language by the next frame, without the ads being
  // shown again.
  device.Frame();
  for (auto* text : device.App().FindComponents<Text>()) {
    if (text->Owner().Name() == "Label") {
      EXPECT_EQ(text->GetText(), "Advertisement");
    }
  }
  ads.HideBannerView();
  device.Frame();
  EXPECT_FALSE(ads.IsBannerShown());
}

TEST_F(AdsFixture, NothingShowsBeforeTheNetworkServesThatKind) {
  // A second overlay is needed, because the fixture's has already been initialised for every kind.
  AdvertisementOverlay fresh;
  EXPECT_FALSE(fresh.IsLoaded(AdKind::Interstitial));
  EXPECT_FALSE(fresh.Show(AdShowStyle::Interstitial, "default"));
  // Only the banner is served from here on, so the rewarded ad is still refused while the banner
  // is accepted.
  fresh.Initialize("key", static_cast<int>(AdKind::Banner), true);
  EXPECT_FALSE(fresh.Show(AdShowStyle::Rewarded, "default"));
  EXPECT_FALSE(fresh.IsShowing());
  EXPECT_TRUE(fresh.Show(AdShowStyle::BannerBottom, "default"));
  fresh.Destroy(AdKind::Banner);
  EXPECT_FALSE(fresh.IsBannerShown());
}

TEST_F(AdsFixture, OnAPhoneWithANotchTheBannerStandsOnTheHomeBarAndTheCrossStaysOffTheNotch) {
  Screen::Set({1080, 2340}, 420, {0, 60, 1080, 2170});  // a notch 110 pixels deep, a home bar 60 high
  ShowBanner();
  device.Frame();
  EXPECT_EQ(HitAt({540, 30}), "Banner") << "its ink runs down to the screen's edge";
  // The banner's 130 pixels stand on the 60 of the home bar, which puts its upper edge at 190: 185
  // still hits it and 195 hits the game. The strip below the bar belongs to the banner too.
  EXPECT_EQ(HitAt({540, 185}), "Banner");
  EXPECT_EQ(HitAt({540, 195}), "Button");

  ShowInterstitial();
  device.Frame();
  const Vector2 cross = ads.CrossPosition();
  EXPECT_NEAR(cross.x, 960, 1);
  // The safe area ends at 60 + 2170 = 2230, and the cross lies 120 below that, at 2110. Its x of
  // 960 is likewise 120 in from the right edge.
  EXPECT_NEAR(cross.y, 2340 - 110 - 120, 1);
  device.Tap(cross);
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsFixture, TheInterstitialTakesEveryTouchAndClosesOnlyByItsCross) {
  ShowInterstitial();
  EXPECT_TRUE(ads.IsShowing());
  // No frame has passed since Show, so the listener is called from within it.
  EXPECT_TRUE(listener.Heard("interstitial shown"));
  device.Frame();
  device.Tap({540, 960});
  device.Drag({200, 400}, {800, 1500});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(listener.Heard("interstitial closed"));
  EXPECT_TRUE(ads.IsShowing());

  // A press that slides off the cross does not close it.
  const Vector2 cross = ads.CrossPosition();
  EXPECT_NEAR(cross.x, 960, 1);
  // With no notch the same distance of 120 is taken from the screen's own top: 1920 - 120 = 1800.
  EXPECT_NEAR(cross.y, 1800, 1);
  // The press starts on the cross and is released in the middle of the screen. Closing needs both
  // to happen on the cross.
  device.Drag(cross, {540, 960});
  EXPECT_TRUE(ads.IsShowing());

  device.Press(cross);
  device.Frame();
  // The press still reaches the ad's own cross, as the release below closes it, but the game's
  // Input reports nothing.
  EXPECT_TRUE(Input::Current().Touches().empty()) << "the game sees no touch under the ad";
  device.Release(cross);
  device.Frame();
  EXPECT_TRUE(listener.Heard("interstitial closed"));
  EXPECT_FALSE(ads.IsShowing());
  device.Tap({540, 960});
  EXPECT_EQ(clicks, 1) << "input goes back to the game";
}

TEST_F(AdsFixture, TheRewardedVideoRewardsOnlyWhenItRunsToItsEnd) {
  ShowRewarded();
  // The countdown ends between 4.9 and 5.1 seconds: here it still runs, and the further 0.2
  // seconds below complete it.
  device.Play(4.9);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"video shown"}));
  EXPECT_GT(ads.RewardedSecondsLeft(), 0);
  device.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  device.Play(0.2);
  // The reward is reported before the closing, so a listener already knows of it when the close
  // call arrives.
  EXPECT_EQ(listener.heard,
            (std::vector<std::string>{"video shown", "video finished 1 hint", "video closed at its end"}));
  EXPECT_FALSE(ads.IsShowing());

  listener.heard.clear();
  ShowRewarded();
  device.Play(2);
  device.Tap(ads.CrossPosition());
  // Closed after 2 seconds and played on to 6, the game is past the moment at which the countdown
  // would have ended, so a reward that still came late would show in the list.
  device.Play(4);
  EXPECT_EQ(listener.heard, (std::vector<std::string>{"video shown", "video closed early"}));
}

TEST_F(AdsFixture, AFingerHeldWhenAnAdComesUpIsCancelledAndKeysAreTaken) {
  // The finger goes down on the game's button before the ad exists, so the game has already seen
  // this touch begin.
  device.Press({540, 960});
  device.Frame();
  ShowInterstitial();
  device.Frame();
  ASSERT_EQ(Input::Current().TouchCount(), 1);
  // The touch is reported once more as cancelled, which lets the game drop the gesture. The later
  // release then counts as no click.
  EXPECT_EQ(Input::Current().GetTouch(0).phase, TouchPhase::Canceled);
  device.Release({540, 960});
  device.Frame();
  EXPECT_EQ(clicks, 0);

  // Key and text go straight into the raw queue, ahead of the point where the ad takes input away,
  // so the empty results below show that the next frame withheld them from the game.
  device.App().Static<RawInputQueue>().keys.push_back({Key::Back, true});
  device.App().Static<RawInputQueue>().text = "x";
  device.Frame();
  EXPECT_FALSE(Input::Current().GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::Current().TypedText().empty());

  // The interstitial is still up, so even its own kind cannot be shown again, and the refused
  // rewarded ad leaves it in place.
  EXPECT_FALSE(ads.CanShow(AdKind::Interstitial, "default"));
  EXPECT_FALSE(ads.Show(AdShowStyle::Rewarded, "default")) << "one ad at a time";
  EXPECT_TRUE(ads.IsShowing());
}

}  // namespace
