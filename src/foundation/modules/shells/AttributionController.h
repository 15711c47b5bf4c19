#pragma once
// The settings of an install-attribution module that this game does not use.
#include "engine/core/Behaviour.h"
#include "foundation/modules/shells/PlatformTokenData.h"

namespace Kestrine::Common::Modules {

class AttributionController final : public Engine::Behaviour {
 public:
  enum class Environment { Sandbox = 0, Production = 1 };
  enum class LogLevel { Verbose = 1, Debug = 2, Info = 3, Warning = 4, Error = 5, Assert = 6, Suppress = 7 };

  PlatformTokenData AndroidTokens;
  PlatformTokenData IosTokens;
  /// Turns the module's logic off.
  bool Disabled = false;
  Environment Mode = Environment::Sandbox;
  LogLevel Logging = LogLevel::Verbose;
};

}  // namespace Kestrine::Common::Modules
