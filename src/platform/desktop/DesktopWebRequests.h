#pragma once
// The desktop's web requests: libcurl's multi interface, polled once a frame; only http and https.
#include <map>

#include "engine/services/WebRequests.h"

namespace Engine {

class DesktopWebRequests final : public WebRequests {
 public:
  DesktopWebRequests();
  ~DesktopWebRequests() override;
  DesktopWebRequests(const DesktopWebRequests&) = delete;
  DesktopWebRequests& operator=(const DesktopWebRequests&) = delete;
  void Send(WebRequest request, Done done) override;
  /// Moves the transfers on without waiting and answers the finished ones.
  void Poll();

 private:
  struct Transfer;
  void* _multi;
  std::map<void*, Transfer*> _transfers;
};

}  // namespace Engine
