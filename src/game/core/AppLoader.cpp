/*
 * Covers the switch to the game scene with a loading screen. Load runs the dots beside it, loads
 * the scene, then waits for AppCore's flag before it fades and destroys its object.
 */
#include "game/core/AppLoader.h"

#include <string>

#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/reactive/Streams.h"
#include "engine/tween/Tweens.h"
#include "game/core/AppConsts.h"
#include "game/core/AppCore.h"

namespace Zelmora::Tarnwick::AppCore {

// Load still has to fade this object after the game scene has been loaded.
void AppLoader::WhenCreated() { Owner().KeepAcrossSceneLoads(); }

void AppLoader::WhenEnabled() { Load().Forget(); }

Engine::Task<> AppLoader::AnimateDots() {
  for (int i = 0;; ++i) {
    co_await Engine::Delay(0.3);
    // i % 3 + 1 runs 1, 2, 3, 1 and so on: i = 4 shows two dots.
    if (_loadingText) _loadingText->SetText(std::string(AppConsts::Loading) + std::string(i % 3 + 1, '.'));
  }
}

Engine::Task<> AppLoader::Load() {
  StartRoutine(AnimateDots());
  _cg = Owner().GetComponent<Engine::CanvasGroup>();
  auto& app = Engine::Application::Current();
  co_await Engine::NextFrame();
  co_await app.LoadSceneAsync(AppConsts::GameProd);
  co_await Engine::NextFrame();
  co_await Engine::ToTask(AppCore::AppInitialized().Where([](bool initialized) { return initialized; }));
  if (_cg) Engine::Tweens::AlphaTo(*_cg, 0, 0.5);
  // As long as the fade, so the object is not destroyed midway.
  co_await Engine::Delay(0.5);
  Owner().Destroy();
}

}  // namespace Zelmora::Tarnwick::AppCore
