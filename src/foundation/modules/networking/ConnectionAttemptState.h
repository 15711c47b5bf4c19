#pragma once

namespace Kestrine::Common::Modules::Networking {

/// The result of the reachability monitor's current request.
enum class ConnectionAttemptState { None = 0, Wait = 1, Success = 2, Error = 3 };

}  // namespace Kestrine::Common::Modules::Networking
