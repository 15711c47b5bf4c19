/*
 * Plays the advertisement network from a few flags. Initialize stores the mask of kinds that
 * loading and showing depend on, so before it Show refuses every style. A successful Show changes
 * the state, lets the derived class redraw through Refresh and then tells the listener. An
 * interstitial or rewarded video holds the one covering slot until EndCovering frees it, while
 * banners keep flags of their own.
 */
#include "engine/services/AdNetworkStandIn.h"

#include <memory>

#include "engine/core/Application.h"

namespace Engine {
namespace {
const char* KindName(AdKind kind) {
  switch (kind) {
    case AdKind::Interstitial:
      return "Interstitial";
    case AdKind::Banner:
      return "Banner";
    case AdKind::Rewarded:
      return "Rewarded";
  }
  return "Unknown";
}
}  // namespace

void AdNetworkStandIn::RequestConsentInfoUpdate(const std::string&, AdConsentListener& listener) {
  calls.push_back({"RequestConsentInfoUpdate", ""});
  // The stand-in asks the player nothing: consent is what the game said it has, or unknown before it said.
  Application::Current().Deliver([this, &listener, alive = Alive()] {
    // The token guards this object alone; the listener is held by reference and must still exist
    // when the answer is delivered.
    if (alive.expired()) return;
    AdConsent consent;
    // Read at delivery, so an Initialize made between the request and the answer still counts.
    if (IsInitialized())
      consent.status = _consentGiven ? AdConsent::Status::Personalized : AdConsent::Status::NonPersonalized;
    listener.OnConsentInfoUpdated(consent);
  });
}

void AdNetworkStandIn::MuteVideosIfCallsMuted(bool mute) {
  calls.push_back({"MuteVideosIfCallsMuted", mute ? "true" : "false"});
  _muteVideos = mute;
}

void AdNetworkStandIn::Initialize(const std::string& appKey, int adKinds, bool consentGiven) {
  // Interstitial and Rewarded with consent are recorded as "131 consent", since 3 | 128 = 131.
  calls.push_back({"Initialize", std::to_string(adKinds) + (consentGiven ? " consent" : " no consent")});
  _appKey = appKey;
  _adKinds = adKinds;
  _consentGiven = consentGiven;
}

void AdNetworkStandIn::SetInterstitialListener(InterstitialListener* listener) {
  calls.push_back({"SetInterstitialListener", ""});
  // Not owned: clear it with null before the listener is destroyed. Null turns the callbacks off.
  _interstitialListener = listener;
}

void AdNetworkStandIn::SetRewardedVideoListener(RewardedVideoListener* listener) {
  calls.push_back({"SetRewardedVideoListener", ""});
  _rewardedListener = listener;
}

// Every bit of the kind must be in the mask: with 131, Interstitial passes (131 & 3 = 3) and
// Banner fails (131 & 4 = 0).
bool AdNetworkStandIn::IsLoaded(AdKind kind) const { return Serves(kind); }

bool AdNetworkStandIn::CanShow(AdKind kind, const std::string&) const {
  return IsLoaded(kind) && (kind == AdKind::Banner || !IsShowing());
}

void AdNetworkStandIn::Cache(AdKind kind) { calls.push_back({std::string("Cache") + KindName(kind), ""}); }

bool AdNetworkStandIn::Show(AdShowStyle style, const std::string& placement) {
  switch (style) {
    case AdShowStyle::BannerBottom:
      // Recorded before the check, so refused attempts appear in the list too.
      calls.push_back({"ShowBanner", placement});
      if (!IsLoaded(AdKind::Banner)) return false;
      _banner = true;
      Refresh();
      return true;
    case AdShowStyle::Interstitial:
      calls.push_back({"ShowInterstitial", placement});
      if (!CanShow(AdKind::Interstitial, placement)) return false;
      _covering = Covering::Interstitial;
      Refresh();
      // The covering state is already set, so a listener that asks IsShowing here gets true.
      if (_interstitialListener) _interstitialListener->OnInterstitialShown();
      return true;
    case AdShowStyle::Rewarded:
      calls.push_back({"ShowRewarded", placement});
      if (!CanShow(AdKind::Rewarded, placement)) return false;
      _covering = Covering::Rewarded;
      Refresh();
      if (_rewardedListener) _rewardedListener->OnRewardedVideoShown();
      return true;
  }
  return false;
}

void AdNetworkStandIn::Hide(AdKind kind) {
  calls.push_back({std::string("Hide") + KindName(kind), ""});
  if (kind != AdKind::Banner) return;
  _banner = false;
  Refresh();
}

void AdNetworkStandIn::Destroy(AdKind kind) {
  calls.push_back({std::string("Destroy") + KindName(kind), ""});
  if (kind != AdKind::Banner) return;
  // Both banners go, whereas Hide leaves the banner view up. The mask stays, so the kind still
  // counts as loaded.
  _banner = _bannerView = false;
  Refresh();
}

void AdNetworkStandIn::ShowBannerView(int y, int x, const std::string& placement) {
  calls.push_back({"ShowBannerView", std::to_string(y) + " " + std::to_string(x) + " " + placement});
  if (!IsLoaded(AdKind::Banner)) return;
  _bannerView = true;
  _bannerViewY = y;
  Refresh();
}

void AdNetworkStandIn::HideBannerView() {
  calls.push_back({"HideBannerView", ""});
  _bannerView = false;
  Refresh();
}

void AdNetworkStandIn::EndCovering(bool watched) {
  // The slot is freed before the callbacks, so a listener may show the next ad from inside one.
  const Covering was = std::exchange(_covering, Covering::Nothing);
  Refresh();
  if (was == Covering::Interstitial && _interstitialListener) _interstitialListener->OnInterstitialClosed();
  if (was == Covering::Rewarded && _rewardedListener) {
    // The reward comes before the close: a watched video gives Finished(1, "hint") then
    // Closed(true), an abandoned one just Closed(false).
    if (watched) _rewardedListener->OnRewardedVideoFinished(RewardAmount, RewardName);
    _rewardedListener->OnRewardedVideoClosed(watched);
  }
}

}  // namespace Engine
