/*
 * Runs the game's advertising through one manager object that survives scene loads. On start it
 * reads the key, asks for consent information, initialises the network, shows the banner and
 * starts a countdown. Interstitials are held back until that countdown ends, and each attempt to
 * show one, or a rewarded video, starts it again. A finished rewarded video leads to a hint on the
 * game screen.
 */
#include "game/ads/AdsManager.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/graphics/Screen.h"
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
// Kept in the application's static storage, so the instance and the key belong to the current
// application and not to the process.
struct AdsState {
  Engine::Ref<AdsManager> instance;
  std::string appKey;
  bool appKeyRead = false;
};
AdsState& State() { return Engine::Application::Current().Static<AdsState>(); }
Engine::Advertisements& Network() { return Engine::Application::Current().Get<Engine::Advertisements>(); }
// Only the presence of the entry counts; its stored value is not read.
bool NoAds() { return Engine::Application::Current().Get<Engine::PreferencesStore>().HasKey("noads"); }
constexpr const char* Placement = "default";
}  // namespace

AdsManager* AdsManager::instance() { return State().instance.TryGet(); }

const std::string& AdsManager::appKey() {
  auto& state = State();
  if (!state.appKeyRead) {
    state.appKey = Engine::AssetDatabase::Current().LoadConfig<AdvertisingSettings>("config/Advertising")->appKey;
    // Set only after the load succeeded. If LoadConfig throws, the flag stays false and the next
    // call tries again.
    state.appKeyRead = true;
  }
  return state.appKey;
}

void AdsManager::WhenCreated() {
  auto& state = State();
  // The first manager wins. A later one destroys its own owner and returns before it can replace
  // the stored instance or be kept across scenes.
  if (state.instance) {
    Owner().Destroy();
    return;
  }
  state.instance = this;
  Owner().KeepAcrossSceneLoads();
}

void AdsManager::WhenStarted() {
  // A pointer, because a reference could not be declared here and bound inside the try block. It
  // points to the key in AdsState, which outlives this call.
  const std::string* key = nullptr;
  try {
    key = &appKey();
  } catch (const Engine::AssetError& error) {
    // Without a valid key the network is never started: no banner, no interstitial, no video.
    Engine::Logger::Error(std::string("[AdsManager] ") + error.what());
    return;
  }
  auto& network = Network();
  _consentManager = &network.ConsentManager();
  _consentManager->RequestConsentInfoUpdate(*key, *this);
  network.MuteVideosIfCallsMuted(true);
  network.Initialize(*key, Engine::AdKind::Interstitial | Engine::AdKind::Banner | Engine::AdKind::Rewarded, true);
  network.SetRewardedVideoListener(this);
  network.SetInterstitialListener(this);
  ShowBannerBottom();
  // Must be set before the timer starts, since the routine passes it to Delay.
  timeToIntAds = 40;
  StartIntAdsTimer();
}

void AdsManager::ShowBannerBottom() {
  if (!NoAds()) Network().Show(Engine::AdShowStyle::BannerBottom, Placement);
}

void AdsManager::HideBanner() { Network().Hide(Engine::AdKind::Banner); }
void AdsManager::DestroyBanner() { Network().Destroy(Engine::AdKind::Banner); }

void AdsManager::ShowBannerView() {
  const int height = Engine::Screen::Height();
  // Leaves a tenth of the screen height: 1920 pixels give 1728. The integer division rounds that
  // tenth down.
  Network().ShowBannerView(height - height / 10, -2, Placement);
}

void AdsManager::HideBannerView() { Network().HideBannerView(); }

void AdsManager::ShowInterstitial() {
  if (NoAds() || !interstitialTimerReady) return;
  auto& network = Network();
  if (network.IsLoaded(Engine::AdKind::Interstitial) && network.CanShow(Engine::AdKind::Interstitial, Placement) &&
      !network.IsPrecache(Engine::AdKind::Interstitial))
    network.Show(Engine::AdShowStyle::Interstitial, Placement);
  else
    network.Cache(Engine::AdKind::Interstitial);
  // The countdown restarts even if the ad was only requested for caching, so the next attempt
  // waits the full delay either way.
  StartIntAdsTimer();
}

void AdsManager::ShowRewarded() {
  auto& network = Network();
  if (network.IsLoaded(Engine::AdKind::Rewarded) && network.CanShow(Engine::AdKind::Rewarded, Placement))
    network.Show(Engine::AdShowStyle::Rewarded, Placement);
  else
    network.Cache(Engine::AdKind::Rewarded);
  // Pushes the next interstitial back by a whole interval after a rewarded request.
  StopIntAdsTimer();
  StartIntAdsTimer();
}

void AdsManager::OnRewardedVideoFinished(double, const std::string&) {
  // The network may call from a thread of its own; the hint opens on the main thread.
  Engine::Ref<AdsManager> self(this);
  Engine::MainThreadDispatcher::Current().Enqueue([self] {
    // The manager may be gone by the time the queue runs, so the reference is tested again before
    // use.
    if (self) self->ShowHintOnGameScreen();
  });
}

// Each lookup step may come up empty, and then nothing happens. The hint is given only if the game
// screen is active and also implements IHintScreen, which the cast finds out at run time.
void AdsManager::ShowHintOnGameScreen() {
  auto gui = Kestrine::Common::Modules::Modules::All().Resolve<Zelmora::Gui::CGUI>();
  auto* manager = gui ? gui->GuiManager.Value() : nullptr;
  auto* screen = manager ? manager->TryGet(Zelmora::Gui::GuiType::Of<Zelmora::Tarnwick::Gui::GameScreen>()) : nullptr;
  if (!screen || !screen->IsActiveAndEnabled()) return;
  if (auto* hint = dynamic_cast<Zelmora::Tarnwick::IHintScreen*>(screen)) hint->ShowHint();
}

// No banner listener is registered with the network, so these stay silent in this game.
void AdsManager::OnBannerLoaded(int, bool) { Engine::Logger::Info("banner loaded"); }
void AdsManager::OnBannerFailedToLoad() { Engine::Logger::Info("banner failed"); }
void AdsManager::OnBannerShown() { Engine::Logger::Info("banner opened"); }
void AdsManager::OnBannerShowFailed() { Engine::Logger::Info("banner failed to show"); }
void AdsManager::OnBannerClicked() { Engine::Logger::Info("banner clicked"); }
void AdsManager::OnBannerExpired() { Engine::Logger::Info("banner expired"); }

void AdsManager::StartIntAdsTimer() {
  // Ends a countdown still in progress; otherwise the older one would set the ready flag before
  // the new delay is over.
  StopIntAdsTimer();
  _intAdsTimer = StartRoutine(IntAdsTimer());
}

void AdsManager::StopIntAdsTimer() { StopRoutine(_intAdsTimer); }

Engine::Task<> AdsManager::IntAdsTimer() {
  // Cleared first, so interstitials stay blocked for the whole delay. A routine stopped midway
  // leaves the flag false until a later countdown completes.
  interstitialTimerReady = false;
  co_await Engine::Delay(timeToIntAds);
  interstitialTimerReady = true;
}
