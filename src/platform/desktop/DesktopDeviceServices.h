#pragma once
// The desktop's vibration (a game controller's rumble, when one is plugged in), browser and web requests.
#include <map>
#include <string>

#include "engine/services/UrlOpener.h"
#include "engine/services/Vibration.h"
#include "engine/services/WebRequests.h"

namespace Engine {

class DesktopVibration final : public Vibration {
 public:
  void Vibrate(int milliseconds, float amplitude) override;
};

class DesktopUrlOpener final : public UrlOpener {
 public:
  /// Hands the address to the system's opener directly, never through a shell.
  bool Open(const std::string& url) override;
};

/// libcurl's multi interface, polled once a frame; only http and https.
class DesktopWebRequests final : public WebRequests {
 public:
  DesktopWebRequests();
  ~DesktopWebRequests() override;
  void Send(WebRequest request, Done done) override;
  /// Moves the transfers on without waiting and answers the finished ones.
  void Poll();

 private:
  struct Transfer;
  void* _multi;
  std::map<void*, Transfer*> _transfers;
};

}  // namespace Engine
