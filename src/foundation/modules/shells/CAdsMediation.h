#pragma once
// The contract of an advertisement mediation module that this game does not use: its members exist, nothing feeds
// them.
#include <functional>
#include <memory>
#include <string>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/contracts/Contract.h"
#include "foundation/modules/ReadOnlyProperty.h"

namespace Kestrine::Common::Modules {

class CAdsMediation final : public Contract<CAdsMediation> {
  // First, so that its view below can be bound to it.
  std::shared_ptr<Engine::ReactiveProperty<bool>> _adsArePlaying = std::make_shared<Engine::ReactiveProperty<bool>>();

 public:
  struct RewardedRequest {
    std::string placement;
    std::function<void(bool)> completed;
  };

  CAdsMediation() : AdsArePlaying(_adsArePlaying) {}

  // Inputs.
  Engine::ReactiveCommand<std::string> TryShowInterstitial;
  Engine::ReactiveCommand<std::string> TryShowRewarded;
  Engine::ReactiveCommand<RewardedRequest> TryShowRewardedWithCallback;
  Engine::ReactiveCommand<> ShowBanner;
  Engine::ReactiveCommand<> HideBanner;
  Engine::ReactiveCommand<> ForceLoad;
  // Outputs.
  Engine::ReactiveProperty<bool> CanShowInterstitial;
  Engine::ReactiveProperty<bool> CanShowRewarded;
  Engine::ReactiveProperty<bool> CanShowBanner;
  Engine::ReactiveProperty<bool> BannerIsShown;
  Engine::ReactiveProperty<bool> AdsEnabled;
  ReadOnlyProperty<bool> AdsArePlaying;
  Engine::ReactiveCommand<> OnInterstitialShown;
  Engine::ReactiveCommand<> OnInterstitialClosed;
  Engine::ReactiveCommand<> OnRewardedShown;
  /// Whether the video was watched to its end.
  Engine::ReactiveCommand<bool> OnRewardedClosed;
};

}  // namespace Kestrine::Common::Modules
