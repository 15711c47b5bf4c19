#pragma once
// What the advertisement stand-ins of both devices share: the network's answers and callbacks, and every call in
// the order it came. Once initialised, each kind of ad it serves is loaded at once and never a precache; the
// consent request is answered at the start of the next frame. The account key is kept, never written anywhere.
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Advertisements.h"

namespace Engine {

class AdNetworkStandIn : public Advertisements, public AdConsentManager {
 public:
  /// A call as it came: "ShowInterstitial", "CacheRewarded", "Initialize", ... with its arguments as text.
  struct Call {
    std::string name, arguments;
    bool operator==(std::string_view other) const { return name == other; }
    friend std::ostream& operator<<(std::ostream& out, const Call& call) {
      return out << call.name << '(' << call.arguments << ')';
    }
  };
  /// What the player earns for a rewarded video watched to its end.
  static constexpr double RewardAmount = 1;
  static constexpr const char* RewardName = "hint";

  AdNetworkStandIn() = default;
  AdNetworkStandIn(const AdNetworkStandIn&) = delete;
  AdNetworkStandIn& operator=(const AdNetworkStandIn&) = delete;

  AdConsentManager& ConsentManager() override { return *this; }
  void RequestConsentInfoUpdate(const std::string& appKey, AdConsentListener& listener) override;
  void MuteVideosIfCallsMuted(bool mute) override;
  void Initialize(const std::string& appKey, int adKinds, bool consentGiven) override;
  void SetInterstitialListener(InterstitialListener* listener) override;
  void SetRewardedVideoListener(RewardedVideoListener* listener) override;
  bool IsLoaded(AdKind kind) const override;
  bool CanShow(AdKind kind, const std::string& placement) const override;
  bool IsPrecache(AdKind) const override { return false; }
  void Cache(AdKind kind) override;
  bool Show(AdShowStyle style, const std::string& placement) override;
  void Hide(AdKind kind) override;
  void Destroy(AdKind kind) override;
  void ShowBannerView(int y, int x, const std::string& placement) override;
  void HideBannerView() override;
  bool IsBannerShown() const override { return _banner || _bannerView; }
  bool IsShowing() const override { return _covering != Covering::Nothing; }

  /// Every call, in order.
  std::vector<Call> calls;
  bool IsInitialized() const { return _adKinds != 0; }
  /// The key the network was initialised with, for checks; empty before.
  const std::string& AppKey() const { return _appKey; }
  bool VideosMutedWithCalls() const { return _muteVideos; }

 protected:
  enum class Covering { Nothing, Interstitial, Rewarded };
  Covering CoveringNow() const { return _covering; }
  bool BottomBannerShown() const { return _banner; }
  bool BannerViewShown() const { return _bannerView; }
  /// The banner view's distance from the top of the screen in pixels, while it shows.
  int BannerViewTop() const { return _bannerViewY; }
  /// Expires with the stand-in, so that work delivered for a later frame can tell it is gone.
  std::weak_ptr<void> Alive() const { return _alive; }
  /// Closes the interstitial or ends the rewarded video; `watched`: the video ran to its end.
  void EndCovering(bool watched);
  /// What changed shows; the overlay draws it.
  virtual void Refresh() {}

 private:
  bool Serves(AdKind kind) const { return (_adKinds & static_cast<int>(kind)) == static_cast<int>(kind); }

  std::string _appKey;
  int _adKinds = 0;
  bool _consentGiven = false, _muteVideos = false;
  bool _banner = false, _bannerView = false;
  int _bannerViewY = 0;
  Covering _covering = Covering::Nothing;
  InterstitialListener* _interstitialListener = nullptr;
  RewardedVideoListener* _rewardedListener = nullptr;
  std::shared_ptr<bool> _alive = std::make_shared<bool>();
};

}  // namespace Engine
