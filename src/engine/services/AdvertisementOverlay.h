#pragma once
// The advertisement network's stand-in that the player sees, drawn with the UI toolkit on a canvas above every other:
// the banner over the bottom 130 design pixels of the safe area, an interstitial closed by its cross, and a rewarded
// video that counts five seconds down and rewards only when it runs to its end (its cross ends it early, unrewarded).
// While an interstitial or a video covers the screen it takes every touch, key, typed letter and wheel turn before the
// frame sees them; a touch that begins and ends on the cross closes it. Every ad is always loaded.
#include <functional>
#include <memory>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/services/Advertisements.h"

namespace Engine {

class SceneObject;
class Text;

class AdvertisementOverlay final : public Advertisements {
 public:
  static constexpr double RewardedSeconds = 5;
  /// Above every canvas of the game.
  static constexpr int SortingOrder = 30000;
  static constexpr float BannerHeight = 130;  // design pixels

  /// Works on the current application; its canvas is made on first use, in the persistent scene.
  AdvertisementOverlay();
  ~AdvertisementOverlay() override;
  AdvertisementOverlay(const AdvertisementOverlay&) = delete;
  AdvertisementOverlay& operator=(const AdvertisementOverlay&) = delete;

  void ShowBanner() override;
  void HideBanner() override;
  bool IsBannerShown() const override { return _banner; }
  bool IsLoaded(AdKind) const override { return true; }
  void Cache(AdKind) override {}
  void ShowInterstitial(std::function<void()> closed = {}) override;
  void ShowRewarded(std::function<void(bool rewarded)> finished) override;
  bool IsShowing() const override { return _showing != Showing::Nothing; }

  /// Seconds left of the rewarded video; 0 when none plays.
  double RewardedSecondsLeft() const { return _showing == Showing::Rewarded ? _secondsLeft : 0; }
  /// The middle of the cross in phone-screen pixels from the bottom left, while an ad covers the screen.
  Vector2 CrossPosition() const;

 private:
  enum class Showing { Nothing, Interstitial, Rewarded };
  void Build();
  void Cover(Showing what);
  void Close(bool watched);
  /// At the start of each frame, before the input stage: swallows the device's input while covering.
  void TakeInput();
  void DeliverNextFrame();
  void Tick();
  bool OnCross(Vector2 screenPoint) const;
  void Refresh();
  void KeepClearOfTheScreenEdges();

  Ref<SceneObject> _root, _bannerBar, _cover, _cross;
  Ref<Text> _countdown;
  Showing _showing = Showing::Nothing;
  bool _banner = false, _pressedCross = false, _justCovered = false;
  double _secondsLeft = 0;
  std::function<void()> _closed;
  std::function<void(bool)> _finished;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
  int _stage = 0;
};

}  // namespace Engine
