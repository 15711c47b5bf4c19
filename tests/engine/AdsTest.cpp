// The advertisement stand-in that the player sees, driven on the headless device: the banner, the interstitial and
// its cross, the rewarded countdown, and the input the covering ads take.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/services/AdvertisementOverlay.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;

namespace {

struct AdsFixture : ::testing::Test {
  HeadlessDevice device;
  AdvertisementOverlay ads;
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
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    button.AddComponent<Image>();
    button.AddComponent<Button>().OnClick.Subscribe([this] { ++clicks; });
    device.Frame();
  }
  std::string HitAt(Vector2 at) {
    auto* graphic = EventSystem::Current().Raycast(at);
    return graphic ? graphic->Owner().Name() : "none";
  }
};

TEST_F(AdsFixture, TheBannerCoversTheBottom130DesignPixelsAndNothingElse) {
  EXPECT_FALSE(ads.IsBannerShown());
  ads.ShowBanner();
  device.Frame();
  EXPECT_TRUE(ads.IsBannerShown());
  EXPECT_EQ(HitAt({540, 60}), "Banner");
  EXPECT_EQ(HitAt({540, 140}), "Button");
  EXPECT_FALSE(ads.IsShowing());
  device.Tap({540, 960});  // the game still plays above it
  EXPECT_EQ(clicks, 1);
  ads.HideBanner();
  device.Frame();
  EXPECT_EQ(HitAt({540, 60}), "Button");
}

TEST_F(AdsFixture, OnAPhoneWithANotchTheBannerStandsOnTheHomeBarAndTheCrossStaysOffTheNotch) {
  Screen::Set({1080, 2340}, 420, {0, 60, 1080, 2170});  // a notch 110 pixels deep, a home bar 60 high
  ads.ShowBanner();
  device.Frame();
  EXPECT_EQ(HitAt({540, 30}), "Banner") << "its ink runs down to the screen's edge";
  EXPECT_EQ(HitAt({540, 185}), "Banner");
  EXPECT_EQ(HitAt({540, 195}), "Button");

  ads.ShowInterstitial();
  device.Frame();
  const Vector2 cross = ads.CrossPosition();
  EXPECT_NEAR(cross.x, 960, 1);
  EXPECT_NEAR(cross.y, 2340 - 110 - 120, 1);
  device.Tap(cross);
  EXPECT_FALSE(ads.IsShowing());
}

TEST_F(AdsFixture, TheInterstitialTakesEveryTouchAndClosesOnlyByItsCross) {
  int closed = 0;
  ads.ShowInterstitial([&] { ++closed; });
  EXPECT_TRUE(ads.IsShowing());
  device.Frame();
  device.Tap({540, 960});
  device.Drag({200, 400}, {800, 1500});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(closed, 0);
  EXPECT_TRUE(ads.IsShowing());

  // A press that slides off the cross does not close it.
  const Vector2 cross = ads.CrossPosition();
  EXPECT_NEAR(cross.x, 960, 1);
  EXPECT_NEAR(cross.y, 1800, 1);
  device.Drag(cross, {540, 960});
  EXPECT_TRUE(ads.IsShowing());

  device.Press(cross);
  device.Frame();
  EXPECT_TRUE(Input::Current().Touches().empty()) << "the game sees no touch under the ad";
  device.Release(cross);
  device.Frame();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(ads.IsShowing());
  device.Tap({540, 960});
  EXPECT_EQ(clicks, 1) << "input goes back to the game";
}

TEST_F(AdsFixture, TheRewardedVideoRewardsOnlyWhenItRunsToItsEnd) {
  std::optional<bool> rewarded;
  ads.ShowRewarded([&](bool result) { rewarded = result; });
  device.Play(4.9);
  EXPECT_FALSE(rewarded);
  EXPECT_GT(ads.RewardedSecondsLeft(), 0);
  device.Tap({540, 960});
  EXPECT_EQ(clicks, 0);
  device.Play(0.2);
  ASSERT_TRUE(rewarded);
  EXPECT_TRUE(*rewarded);
  EXPECT_FALSE(ads.IsShowing());

  rewarded.reset();
  ads.ShowRewarded([&](bool result) { rewarded = result; });
  device.Play(2);
  device.Tap(ads.CrossPosition());
  ASSERT_TRUE(rewarded);
  EXPECT_FALSE(*rewarded) << "closed early";
  device.Play(4);
  EXPECT_FALSE(*rewarded);
}

TEST_F(AdsFixture, AFingerHeldWhenAnAdComesUpIsCancelledAndKeysAreTaken) {
  device.Press({540, 960});
  device.Frame();
  ads.ShowInterstitial();
  device.Frame();
  ASSERT_EQ(Input::Current().TouchCount(), 1);
  EXPECT_EQ(Input::Current().GetTouch(0).phase, TouchPhase::Canceled);
  device.Release({540, 960});
  device.Frame();
  EXPECT_EQ(clicks, 0);

  device.App().Static<RawInputQueue>().keys.push_back({Key::Back, true});
  device.App().Static<RawInputQueue>().text = "x";
  device.Frame();
  EXPECT_FALSE(Input::Current().GetKeyDown(Key::Back));
  EXPECT_TRUE(Input::Current().TypedText().empty());

  bool second = false;
  ads.ShowInterstitial([&] { second = true; });
  device.Frame();
  EXPECT_TRUE(second) << "a second ad while one shows is closed at once";
  EXPECT_TRUE(ads.IsShowing());
}

}  // namespace
