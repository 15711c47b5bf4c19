#pragma once
// One-shot HTTP requests. The answer arrives on the main thread at the start of a later frame; no frame waits for
// the network.
#include <functional>
#include <map>
#include <string>

namespace Engine {

struct WebRequest {
  std::string method = "GET";
  std::string url;
  std::map<std::string, std::string> headers;
  std::string body;
  double timeoutSeconds = 30;
};

struct WebResponse {
  /// 0 when no answer came: no network, a bad address, a timeout.
  int status = 0;
  std::string body;
  std::string error;
  bool Succeeded() const { return status >= 200 && status < 300; }
};

class WebRequests {
 public:
  using Done = std::function<void(const WebResponse&)>;
  virtual ~WebRequests() = default;
  virtual void Send(WebRequest request, Done done) = 0;
};

}  // namespace Engine
