#pragma once
// The advertisement network as the game sees it: a bottom banner, interstitials and rewarded videos. While an
// interstitial or a rewarded video covers the screen it takes all input. Callbacks come on the main thread.
#include <functional>

namespace Engine {

enum class AdKind { Interstitial, Rewarded };

class Advertisements {
 public:
  virtual ~Advertisements() = default;
  /// The banner over the bottom 130 design pixels of the screen.
  virtual void ShowBanner() = 0;
  virtual void HideBanner() = 0;
  virtual bool IsBannerShown() const = 0;
  /// Whether an ad of the kind is loaded and can be shown now.
  virtual bool IsLoaded(AdKind kind) const = 0;
  /// Asks the network to load one.
  virtual void Cache(AdKind kind) = 0;
  /// `closed` when the player closes it.
  virtual void ShowInterstitial(std::function<void()> closed = {}) = 0;
  /// `finished(true)` only when the video ran to its end; `finished(false)` when it was closed early.
  virtual void ShowRewarded(std::function<void(bool rewarded)> finished) = 0;
  /// An interstitial or a rewarded video covers the screen.
  virtual bool IsShowing() const = 0;
};

}  // namespace Engine
