#include "foundation/RegisterTypes.h"

#include "foundation/logging/RoutineHost.h"
#include "foundation/logging/ZelmoraLog.h"

namespace Foundation {

void RegisterTypes(Engine::Application& app) {
  app.AddStartupHook(Engine::StartupMoment::BeforeFirstScene, [] { Zelmora::Utils::ZelmoraLog::StartCapture(); });
  app.AddStartupHook(Engine::StartupMoment::AfterFirstScene, [] { Zelmora::Utils::RoutineHost::CreateHost(); });
}

}  // namespace Foundation
