#pragma once
#include <cstdint>
#include <string>

namespace Kestrine::Common::Modules {

/// One platform's tokens of the attribution module; set in the editor.
struct PlatformTokenData {
  std::string AppToken;
  std::string InAppToken;
  std::int64_t SecretId = 0;
  std::int64_t Info1 = 0, Info2 = 0, Info3 = 0, Info4 = 0;
};

}  // namespace Kestrine::Common::Modules
