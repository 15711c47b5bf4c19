/*
 * Brings the game up as one coroutine: settings, managers, systems, an optional level, then the
 * GUI. WhenStarted launches it without waiting for it, and each co_await holds back the steps
 * after it. Setting AppInitialized midway lets AppLoader fade its screen while the lobby is being
 * opened here.
 */
#include "game/core/AppCore.h"

#include "ecs/systems/SystemsContainer.h"
#include "engine/async/Wait.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/input/Input.h"
#include "engine/reactive/Streams.h"
#include "engine/services/Analytics.h"
#include "engine/services/Social.h"
#include "foundation/contracts/Container.h"
#include "foundation/managers/Managers.h"
#include "game/core/AppParameters.h"
#include "game/core/ICheatTree.h"
#include "game/round/ScreenTypes.h"
#include "game/world/MWorld.h"
#include "gui/manager/CGUI.h"

namespace Zelmora::Tarnwick::AppCore {

using Kestrine::Common::ManagersCore::Managers;
using ::Zelmora::Gui::DisplayMode;
namespace Screens = ::Zelmora::Tarnwick::Gui;

Engine::ReactiveProperty<bool>& AppCore::AppInitialized() {
  // The type is the only key given to Static, so another ReactiveProperty<bool> requested this way
  // would be the same flag.
  return Engine::Application::Current().Static<Engine::ReactiveProperty<bool>>();
}

void AppCore::WhenCreated() {
  Owner().KeepAcrossSceneLoads();
  auto& app = Engine::Application::Current();
  if (auto* social = app.Find<Engine::Social>()) social->Initialize();
  if (auto* analytics = app.Find<Engine::Analytics>()) analytics->Initialize();
}

void AppCore::WhenStarted() { StartUp().Forget(); }

void AppCore::SetAppParameters() {
  // Debug builds keep multi-touch and logging as they are.
  if (Engine::Application::Current().IsDebugBuild()) return;
  Engine::Input::Current().SetMultiTouchEnabled(false);
  Engine::Logger::SetEnabled(false);
}

Engine::Task<> AppCore::StartUp() {
  SetAppParameters();
  co_await Managers::AllManagersRegistration();
  co_await Skarnel::Core::Systems::AllSystemsInitialization();
  if (AppParameters::LoadLevelInMenu()) {
    // The level has to be placed before AppInitialized turns true, since the loading screen starts
    // to fade on it.
    auto world = co_await Managers::ResolveAsync<AppManagers::MWorld>();
    co_await world->LoadLevel();
  }
  AppInitialized() = true;
  auto gui = co_await Engine::ToTask(Kestrine::Common::Modules::Modules::All().ResolveAsync<::Zelmora::Gui::CGUI>());
  gui->DoFadeIn.Execute({0.0f, nullptr});
  co_await Engine::Delay(0.5);
  gui->DoFadeOut.Execute({0.5f, nullptr});
  auto& manager = *gui->GuiManager.Value();
  manager.TryGetOrCreate<TopPanel>(DisplayMode::Persistent);
  manager.TryGetOrCreate<Screens::LobbyScreen>(DisplayMode::Screen);
  // Without a provided cheat service Find gives null, and CheatsScreen is created all the same.
  if (auto* cheats = Engine::Application::Current().Find<ICheatTree>()) cheats->Init();
  manager.TryGetOrCreate<Screens::CheatsScreen>(DisplayMode::Persistent);
}

}  // namespace Zelmora::Tarnwick::AppCore
