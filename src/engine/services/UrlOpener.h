#pragma once
#include <string>

namespace Engine {

/// Opens a web address in the system's browser.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  /// False when the system could not open it.
  virtual bool Open(const std::string& url) = 0;
};

}  // namespace Engine
