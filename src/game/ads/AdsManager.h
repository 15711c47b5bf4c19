#pragma once
// The adapter between the game and the advertisement network: the bottom banner, interstitials between levels (at
// most one request every 40 seconds, none in the first 40) and the rewarded video behind the level hint. The key
// "noads" in the preferences store suppresses the banner and interstitials.
#include <string>

#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/services/Advertisements.h"

class AdsManager final : public Engine::Behaviour,
                         public Engine::BannerListener,
                         public Engine::InterstitialListener,
                         public Engine::RewardedVideoListener,
                         public Engine::AdConsentFormListener,
                         public Engine::AdConsentListener {
 public:
  /// The one live adapter, or nullptr.
  static AdsManager* instance();
  /// The network's application key: a setting (config/Advertising), read on first use. Throws an asset error that
  /// names the setting when it is not 48 lowercase hexadecimal digits.
  static const std::string& appKey();

  bool interstitialTimerReady = false;
  int timeToIntAds = 0;
  /// The last consent the network reported; nothing reads it.
  Engine::AdConsent currentConsent;
  /// Never used: the game shows no consent form of its own.
  Engine::AdConsentForm* consentForm = nullptr;
  bool isShouldSaveConsentForm = false;
  bool videoFinished = false;

  void WhenCreated() override;
  void WhenStarted() override;
  void WhenDestroyed() override {}

  void ShowInterstitial();
  void ShowRewarded();
  void ShowBannerBottom();
  void HideBanner();
  void DestroyBanner();
  /// A banner a tenth of the screen's height above its bottom edge.
  void ShowBannerView();
  void HideBannerView();
  void StartIntAdsTimer();
  void StopIntAdsTimer();

  // The network's callbacks.
  void OnBannerLoaded(int height, bool isPrecache) override;
  void OnBannerFailedToLoad() override;
  void OnBannerShown() override;
  void OnBannerShowFailed() override;
  void OnBannerClicked() override;
  void OnBannerExpired() override;
  void OnInterstitialShown() override {}
  void OnInterstitialClosed() override {}
  void OnRewardedVideoShown() override {}
  void OnRewardedVideoFinished(double amount, const std::string& name) override;
  void OnRewardedVideoClosed(bool) override {}
  void OnConsentFormLoaded() override {}
  void OnConsentFormError(const Engine::AdConsentError&) override {}
  void OnConsentFormOpened() override {}
  void OnConsentFormClosed(const Engine::AdConsent& consent) override { currentConsent = consent; }
  void OnConsentInfoUpdated(const Engine::AdConsent& consent) override { currentConsent = consent; }
  /// Without an answer the game goes on with the consent it has.
  void OnConsentInfoUpdateFailed(const Engine::AdConsentError&) override {}

 private:
  Engine::Task<> IntAdsTimer();
  /// On the main thread: the active game screen shows its hint; without one nothing happens.
  void ShowHintOnGameScreen();

  Engine::AdConsentManager* _consentManager = nullptr;
  Engine::Task<> _intAdsTimer;
};
