#pragma once
// The advertisement network's stand-in that the player sees, drawn with the UI toolkit on a canvas above every other:
// the banner over the bottom 130 design pixels of the safe area, an interstitial closed by its cross, and a rewarded
// video that counts five seconds down and rewards only when it runs to its end (its cross ends it early, unrewarded),
// and the banner view where the game puts it. Its label is in the interface language. While an interstitial or a
// video covers the screen it takes every touch, key, typed letter and wheel turn before the frame sees them; a touch
// that begins and ends on the cross closes it.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/reactive/Disposable.h"
#include "engine/services/AdNetworkStandIn.h"

namespace Engine {

class SceneObject;
class Text;

class AdvertisementOverlay final : public AdNetworkStandIn {
 public:
  static constexpr double RewardedSeconds = 5;
  /// Above every canvas of the game.
  static constexpr int SortingOrder = 30000;
  static constexpr float BannerHeight = 130;  // design pixels
  /// The key of the label's text in the localisation table.
  static constexpr const char* LabelKey = "ad_label";

  /// Works on the current application; its canvas is made on first use, in the persistent scene.
  AdvertisementOverlay();
  ~AdvertisementOverlay() override;

  /// Seconds left of the rewarded video; 0 when none plays.
  double RewardedSecondsLeft() const { return CoveringNow() == Covering::Rewarded ? _secondsLeft : 0; }
  /// The middle of the cross in phone-screen pixels from the bottom left, while an ad covers the screen.
  Vector2 CrossPosition() const;

 private:
  void Build();
  void Refresh() override;
  /// At the start of each frame, before the input stage: swallows the device's input while covering.
  void TakeInput();
  void DeliverNextFrame();
  void Tick();
  bool OnCross(Vector2 screenPoint) const;
  void KeepClearOfTheScreenEdges();
  void Translate();

  Ref<SceneObject> _root, _bannerBar, _bannerView, _cover, _cross;
  Ref<Text> _countdown;
  std::vector<Ref<Text>> _labels;
  Covering _drawn = Covering::Nothing;
  bool _pressedCross = false, _justCovered = false;
  double _secondsLeft = 0;
  Disposable _language;
  int _stage = 0;
};

}  // namespace Engine
