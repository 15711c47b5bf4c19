#pragma once
// The adapter between the game and the advertisement network: the bottom banner, interstitials between levels (at
// most one request every 40 seconds, none in the first 40) and the rewarded video behind the level hint. The key
// "noads" in the preferences store suppresses the banner and interstitials.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"

class AdsManager final : public Engine::Behaviour {
 public:
  /// The one live adapter, or nullptr.
  static AdsManager* instance();
  /// The network's application key: a setting (config/Advertising), read on first use.
  static const std::string& appKey();

  bool interstitialTimerReady = false;
  int timeToIntAds = 0;

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenDestroyed() override {}

  void ShowInterstitial();
  void ShowRewarded();
  void ShowBannerBottom();
  void HideBanner();
  void DestroyBanner();
  void StartIntAdsTimer();
  void StopIntAdsTimer();

 private:
  Engine::Task<> IntAdsTimer();
  /// On the main thread: the active game screen shows its hint; without one nothing happens.
  void OnRewardedVideoFinished();

  Engine::Task<> _intAdsTimer;
};
