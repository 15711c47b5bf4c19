#include "foundation/core/EngineHooks.h"

namespace Foundation {

const char* HookName(EngineHook hook) {
  switch (hook) {
    case EngineHook::Created:
      return "WhenCreated";
    case EngineHook::Started:
      return "WhenStarted";
    case EngineHook::Enabled:
      return "WhenEnabled";
    case EngineHook::Disabled:
      return "WhenDisabled";
    case EngineHook::Destroyed:
      return "WhenDestroyed";
    case EngineHook::Frame:
      return "EveryFrame";
    case EngineHook::LateFrame:
      return "EveryLateFrame";
    case EngineHook::PhysicsStep:
      return "EveryPhysicsStep";
  }
  return "";
}

}  // namespace Foundation
