#pragma once

namespace Kestrine::Common::Modules::Networking {

/// What the reachability monitor publishes: nothing known yet, reachable, or not.
enum class InternetStatus { None = 0, Connected = 1, NotReachable = 2 };

}  // namespace Kestrine::Common::Modules::Networking
