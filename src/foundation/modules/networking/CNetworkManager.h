#pragma once
// The reachability monitor's contract: raise UpdateConnectionStatus to check, watch InternetStatus for the answer.
#include "engine/reactive/Subject.h"
#include "foundation/contracts/Contract.h"
#include "foundation/modules/ReadOnlyProperty.h"
#include "foundation/modules/networking/InternetStatus.h"

namespace Kestrine::Common::Modules::Networking {

class CNetworkManager final : public Contract<CNetworkManager> {
 public:
  Engine::ReactiveCommand<> UpdateConnectionStatus;
  /// Bound by the monitor when it is enabled.
  ReadOnlyProperty<Networking::InternetStatus> InternetStatus;
};

}  // namespace Kestrine::Common::Modules::Networking
