/*
 * Ties component classes to string names in the application's type registry and adds two startup
 * hooks, one on each side of the first scene. The names are plain strings, independent of the C++
 * spelling, so renaming a class leaves its registered name as it was.
 */
#include "foundation/RegisterTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "foundation/core/MBWithLog.h"
#include "foundation/logging/RoutineHost.h"
#include "foundation/logging/ZelmoraLog.h"
#include "foundation/managers/Manager.h"
#include "foundation/managers/ManagersContainer.h"
#include "foundation/modules/events/EventManager.h"
#include "foundation/modules/networking/NetworkManager.h"
#include "foundation/modules/offline/OfflineBonusExample.h"
#include "foundation/modules/offline/OfflineBonusX.h"
#include "foundation/modules/pool/MPool.h"
#include "foundation/scene/BaseSceneObject.h"
#include "foundation/scene/TriggerSceneObject.h"
#include "foundation/utils/DespawnAfterPlay.h"
#include "foundation/utils/DestroyAfterPlay.h"

namespace Foundation {

namespace {

void RegisterBehaviours(Engine::TypeRegistry& registry) {
  using namespace Kestrine::Common;
  registry.Add<Brannock::Utilities::MBWithLog>("Brannock.Utilities.MBWithLog");
  // The empty angle brackets pick the template's default arguments, so this name stands for that
  // one instantiation and not for other kinds of manager.
  registry.Add<ManagersCore::Manager<>>("Kestrine.Common.ManagersCore.Manager").Base<Brannock::Utilities::MBWithLog>();
  // A scene may hold the catalogue of managers; the first use then takes that one.
  registry.Add<ManagersCore::ManagersContainer>("Kestrine.Common.ManagersCore.ManagersContainer");
  registry.Add<BaseSceneObject>("BaseSceneObject");
  registry.Add<TriggerSceneObject>("TriggerSceneObject");
  registry.Add<Misc::DespawnAfterPlay>("Kestrine.Common.Misc.DespawnAfterPlay");
  registry.Add<Misc::DestroyAfterPlay>("Kestrine.Common.Misc.DestroyAfterPlay");
}

/// The optional service modules: the game's scenes leave them out, but a scene may place any of them.
void RegisterModules(Engine::TypeRegistry& registry) {
  using namespace Kestrine::Common::Modules;
  // Spelled out in full because it lives outside the namespace opened above, which shortens only
  // the C++ side; the strings always need the whole name.
  registry.Add<Zelmora::Utils::EventManager>("Zelmora.Utils.EventManager");
  registry.Add<Networking::NetworkManager>("Kestrine.Common.Modules.Networking.NetworkManager");
  registry.Add<OfflineBonus::OfflineBonusConfig>("Kestrine.Common.Modules.OfflineBonus.OfflineBonusConfig");
  registry.Add<OfflineBonus::OfflineBonusX>("Kestrine.Common.Modules.OfflineBonus.OfflineBonusX");
  registry.Add<OfflineBonus::OfflineBonusExample>("Kestrine.Common.Modules.OfflineBonus.OfflineBonusExample");
  // The base must be the same default instantiation that was registered with the behaviours;
  // another set of template arguments would be a different type.
  registry.Add<Pool::MPool>("Kestrine.Common.Modules.Pool.MPool").Base<Kestrine::Common::ManagersCore::Manager<>>();
}

}  // namespace

void RegisterTypes(Engine::Application& app) {
  // The hooks capture nothing, so they depend on no local of this function when they run later.
  // Log capture is tied to the moment before the first scene, and the routine host to the moment
  // after it.
  app.AddStartupHook(Engine::StartupMoment::BeforeFirstScene, [] { Zelmora::Utils::ZelmoraLog::StartCapture(); });
  app.AddStartupHook(Engine::StartupMoment::AfterFirstScene, [] { Zelmora::Utils::RoutineHost::CreateHost(); });
  // Both helpers fill the same registry. The behaviours go first, so the manager type is already
  // there when the pool module names it as its base.
  RegisterBehaviours(app.Static<Engine::TypeRegistry>());
  RegisterModules(app.Static<Engine::TypeRegistry>());
}

}  // namespace Foundation
