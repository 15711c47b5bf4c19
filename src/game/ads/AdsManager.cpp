#include "game/ads/AdsManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Advertisements.h"
#include "engine/services/MainThreadDispatcher.h"
#include "engine/services/PreferencesStore.h"
#include "foundation/contracts/Container.h"
#include "game/ads/AdvertisingSettings.h"
#include "game/ads/IHintScreen.h"
#include "game/round/ScreenTypes.h"
#include "gui/controllers/GuiControllerBase.h"
#include "gui/manager/CGUI.h"

namespace {
struct AdsState {
  Engine::Ref<AdsManager> instance;
  std::string appKey;
  bool appKeyRead = false;
};
AdsState& State() { return Engine::Application::Current().Static<AdsState>(); }
Engine::Advertisements& Network() { return Engine::Application::Current().Get<Engine::Advertisements>(); }
bool NoAds() { return Engine::Application::Current().Get<Engine::PreferencesStore>().HasKey("noads"); }
}  // namespace

AdsManager* AdsManager::instance() { return State().instance.TryGet(); }

const std::string& AdsManager::appKey() {
  auto& state = State();
  if (!state.appKeyRead) {
    state.appKey = Engine::AssetDatabase::Current().LoadConfig<AdvertisingSettings>("config/Advertising")->appKey;
    state.appKeyRead = true;
  }
  return state.appKey;
}

void AdsManager::WhenCreated() {
  auto& state = State();
  if (state.instance) {
    Owner().Destroy();
    return;
  }
  state.instance = this;
  Owner().KeepAcrossSceneLoads();
}

void AdsManager::WhenStarted() {
  appKey();  // the network we run on takes no key, but a broken setting shows at start
  ShowBannerBottom();
  timeToIntAds = 40;
  StartIntAdsTimer();
}

void AdsManager::ShowBannerBottom() {
  if (!NoAds()) Network().ShowBanner();
}

void AdsManager::HideBanner() { Network().HideBanner(); }
void AdsManager::DestroyBanner() { Network().HideBanner(); }

void AdsManager::ShowInterstitial() {
  if (NoAds() || !interstitialTimerReady) return;
  auto& network = Network();
  if (network.IsLoaded(Engine::AdKind::Interstitial))
    network.ShowInterstitial();
  else
    network.Cache(Engine::AdKind::Interstitial);
  StartIntAdsTimer();
}

void AdsManager::ShowRewarded() {
  auto& network = Network();
  if (network.IsLoaded(Engine::AdKind::Rewarded)) {
    Engine::Ref<AdsManager> self(this);
    network.ShowRewarded([self](bool rewarded) {
      if (!rewarded) return;
      Engine::MainThreadDispatcher::Current().Enqueue([self] {
        if (self) self->OnRewardedVideoFinished();
      });
    });
  } else {
    network.Cache(Engine::AdKind::Rewarded);
  }
  StopIntAdsTimer();
  StartIntAdsTimer();
}

void AdsManager::OnRewardedVideoFinished() {
  auto gui = Kestrine::Common::Modules::Modules::All().Resolve<Zelmora::Gui::CGUI>();
  auto* manager = gui ? gui->GuiManager.Value() : nullptr;
  auto* screen = manager ? manager->TryGet(Zelmora::Gui::GuiType::Of<Zelmora::Tarnwick::Gui::GameScreen>()) : nullptr;
  if (!screen || !screen->IsActiveAndEnabled()) return;
  if (auto* hint = dynamic_cast<Zelmora::Tarnwick::IHintScreen*>(screen)) hint->ShowHint();
}

void AdsManager::StartIntAdsTimer() {
  StopIntAdsTimer();
  _intAdsTimer = StartRoutine(IntAdsTimer());
}

void AdsManager::StopIntAdsTimer() { StopRoutine(_intAdsTimer); }

Engine::Task<> AdsManager::IntAdsTimer() {
  interstitialTimerReady = false;
  co_await Engine::Delay(timeToIntAds);
  interstitialTimerReady = true;
}
