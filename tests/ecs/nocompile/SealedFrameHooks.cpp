// An info system over one type or more takes its ticks with the lists of its types; the list-free per-frame hooks
// are sealed. Built with SEALED_HOOK naming one of them, this file must not compile; built without, it must.
#include "ecs/infos/BaseInfoSystem.h"

namespace Tests {

struct CMarker final : Kestrine::Common::InfoSystems::BaseInfo<CMarker> {};

struct BSMarker final : Kestrine::Common::InfoSystems::BaseSystem<CMarker>,
                        Kestrine::Common::InfoSystems::ISystemWithUpdate {
  void OnUpdate(float, Kestrine::Common::InfoSystems::InfoList<CMarker>&) override {}
#if SEALED_HOOK == 1
  void OnUpdate(float) override {}
#elif SEALED_HOOK == 2
  void OnFixedUpdate() override {}
#endif
};

BSMarker* Made() { return new BSMarker(); }

}  // namespace Tests
