#pragma once
// The desktop's web requests: libcurl's multi interface, polled once a frame; only http and https. libcurl is loaded
// with the first request; where it cannot be, each request is answered with the reason as its error.
#include <map>
#include <utility>
#include <vector>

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
  static void Answer(const Done& done, const WebResponse& response);

  void* _multi = nullptr;  // made with the first request
  std::map<void*, Transfer*> _transfers;
  std::vector<std::pair<Done, WebResponse>> _failed;  // answered at the next poll
};

}  // namespace Engine
