#pragma once
// What the puzzle systems share: their managers are awaited one after another, and a system whose managers did not
// all arrive reports it once and leaves its components inert.
#include <string>

#include "engine/core/Ref.h"
#include "foundation/managers/Managers.h"

namespace Zelmora::Tarnwick::Scripts::Helpers {

/// Awaits manager M for at most the managers' wait; an empty Ref when it never registered.
template <class M>
Engine::Task<Engine::Ref<M>> Await() {
  return Kestrine::Common::ManagersCore::Managers::ResolveAsync<M>();
}

}  // namespace Zelmora::Tarnwick::Scripts::Helpers
