#pragma once
// The desktop's browser.
#include <string>

#include "engine/services/UrlOpener.h"

namespace Engine {

class DesktopUrlOpener final : public UrlOpener {
 public:
  /// Hands the address to the system's opener directly, never through a shell.
  bool Open(const std::string& url) override;
};

}  // namespace Engine
