#pragma once
// The advertisement network as the game sees it: its consent manager, a banner, interstitials and rewarded videos.
// Nothing is loaded before the network is initialised with the kinds of ad it should serve. While an interstitial
// or a rewarded video covers the screen it takes all input. Callbacks come on the main thread.
#include <string>

namespace Engine {

/// Kinds of ad, as flags that `Initialize` takes together.
enum class AdKind : int { Interstitial = 3, Banner = 4, Rewarded = 128 };
constexpr int operator|(AdKind a, AdKind b) { return static_cast<int>(a) | static_cast<int>(b); }
constexpr int operator|(int a, AdKind b) { return a | static_cast<int>(b); }

/// Where `Show` puts an ad: the bottom banner, or an interstitial or rewarded video over the screen.
enum class AdShowStyle : int { Interstitial = 3, BannerBottom = 8, Rewarded = 128 };

/// The player's answer on personalised ads, as the network reports it.
struct AdConsent {
  enum class Status { Unknown, NonPersonalized, Personalized };
  Status status = Status::Unknown;
};

struct AdConsentError {
  int code = 0;
  std::string message;
};

class AdConsentListener {
 public:
  virtual ~AdConsentListener() = default;
  virtual void OnConsentInfoUpdated(const AdConsent& consent) = 0;
  virtual void OnConsentInfoUpdateFailed(const AdConsentError& error) = 0;
};

/// The consent form the network may show; this game never loads one.
class AdConsentForm;

class AdConsentFormListener {
 public:
  virtual ~AdConsentFormListener() = default;
  virtual void OnConsentFormLoaded() = 0;
  virtual void OnConsentFormError(const AdConsentError& error) = 0;
  virtual void OnConsentFormOpened() = 0;
  virtual void OnConsentFormClosed(const AdConsent& consent) = 0;
};

class AdConsentManager {
 public:
  virtual ~AdConsentManager() = default;
  /// Asks the network for the player's consent; the answer comes to the listener.
  virtual void RequestConsentInfoUpdate(const std::string& appKey, AdConsentListener& listener) = 0;
};

class BannerListener {
 public:
  virtual ~BannerListener() = default;
  virtual void OnBannerLoaded(int height, bool isPrecache) = 0;
  virtual void OnBannerFailedToLoad() = 0;
  virtual void OnBannerShown() = 0;
  virtual void OnBannerShowFailed() = 0;
  virtual void OnBannerClicked() = 0;
  virtual void OnBannerExpired() = 0;
};

class InterstitialListener {
 public:
  virtual ~InterstitialListener() = default;
  virtual void OnInterstitialShown() = 0;
  virtual void OnInterstitialClosed() = 0;
};

class RewardedVideoListener {
 public:
  virtual ~RewardedVideoListener() = default;
  virtual void OnRewardedVideoShown() = 0;
  /// The video ran to its end: the player earned `amount` of `name`.
  virtual void OnRewardedVideoFinished(double amount, const std::string& name) = 0;
  /// `finished`: it ran to its end before it closed.
  virtual void OnRewardedVideoClosed(bool finished) = 0;
};

class Advertisements {
 public:
  virtual ~Advertisements() = default;
  virtual AdConsentManager& ConsentManager() = 0;
  /// Videos play silently while the device's call sound is muted.
  virtual void MuteVideosIfCallsMuted(bool mute) = 0;
  /// Starts serving the kinds of ad in `adKinds` (AdKind flags) for the account `appKey`.
  virtual void Initialize(const std::string& appKey, int adKinds, bool consentGiven) = 0;
  virtual void SetInterstitialListener(InterstitialListener* listener) = 0;
  virtual void SetRewardedVideoListener(RewardedVideoListener* listener) = 0;
  /// Whether an ad of the kind is loaded; whether it may show at the placement now; whether the loaded one only
  /// came from a request to cache.
  virtual bool IsLoaded(AdKind kind) const = 0;
  virtual bool CanShow(AdKind kind, const std::string& placement) const = 0;
  virtual bool IsPrecache(AdKind kind) const = 0;
  /// Asks the network to load one.
  virtual void Cache(AdKind kind) = 0;
  /// Shows the loaded ad of the style; false when there is none to show.
  virtual bool Show(AdShowStyle style, const std::string& placement) = 0;
  /// Hides the banner, which can show again; `Destroy` also frees it, and the next one is loaded anew.
  virtual void Hide(AdKind kind) = 0;
  virtual void Destroy(AdKind kind) = 0;
  /// A banner at `y` pixels from the top of the screen; `x` is a pixel offset or a placement value below 0.
  virtual void ShowBannerView(int y, int x, const std::string& placement) = 0;
  virtual void HideBannerView() = 0;
  /// The banner at the bottom or the banner view shows.
  virtual bool IsBannerShown() const = 0;
  /// An interstitial or a rewarded video covers the screen.
  virtual bool IsShowing() const = 0;
};

}  // namespace Engine
