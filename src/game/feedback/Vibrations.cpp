/*
 * Forwards a request to MVibrations, looked up afresh at each call.
 */
#include "game/feedback/Vibrations.h"

#include "engine/core/Log.h"
#include "foundation/managers/Managers.h"
#include "game/feedback/MVibrations.h"

namespace Zelmora::Tarnwick::AppManagers {

void Vibrations::PlayVibration(Configs::VibrationsTypes type) {
  auto* vibrations = Kestrine::Common::ManagersCore::Managers::Resolve<MVibrations>();
  // A request made too early is logged and dropped, not kept for later.
  if (!vibrations)
    return Engine::Logger::Error("[MVibration]: Action failed. Vibration Manager is not initialized yet.");
  vibrations->PlayVibration(type);
}

}  // namespace Zelmora::Tarnwick::AppManagers
