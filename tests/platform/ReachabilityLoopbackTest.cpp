// The reachability monitor through the real web requests against a server of the test's own on the loopback address:
// one that answers, a closed port, and one that accepts and never answers. Frames never wait for the network.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/contracts/Container.h"
#include "foundation/modules/networking/NetworkManager.h"
#include "platform/desktop/DesktopWebRequests.h"
#include "platform/headless/HeadlessDevice.h"

using namespace Engine;
using namespace Kestrine::Common::Modules;
using namespace Kestrine::Common::Modules::Networking;

namespace {

/// Listens on 127.0.0.1 on a free port; answers each request, or holds each connection open without a word.
class LoopbackServer {
 public:
  enum class Mode { Answer, Hold };

  // The port in the address stays 0, so the system picks a free one, and PortOf can read it only
  // after bind. The thread starts last because Serve uses the listener and the mode.
  explicit LoopbackServer(Mode mode) : _mode(mode) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
    listen(_listener, 8);
    _port = PortOf(_listener);
    _thread = std::thread([this] { Serve(); });
  }
  // The order matters: the thread is told to stop and joined before descriptors are closed, so
  // Serve can no longer accept on the listener or add to the held connections.
  ~LoopbackServer() {
    _stop = true;
    _thread.join();
    for (int held : _held) close(held);
    close(_listener);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
  int Accepted() const { return _accepted; }

  /// A port that was free a moment ago and on which nothing listens.
  static std::string ClosedUrl() {
    // Binding to port 0 yields a port number, and closing the socket without ever listening leaves
    // nothing there to accept a connection.
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    int port = PortOf(probe);
    close(probe);
    return "http://127.0.0.1:" + std::to_string(port) + "/";
  }

 private:
  static int PortOf(int fd) {
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    // The socket address holds the port in network byte order.
    return ntohs(bound.sin_port);
  }
  void Serve() {
    while (!_stop) {
      pollfd waiting{_listener, POLLIN, 0};
      // The wait is cut into 20 ms slices so that the loop notices the stop flag soon after the
      // destructor sets it. A blocking accept would leave join waiting for a client.
      if (poll(&waiting, 1, 20) <= 0) continue;
      int client = accept(_listener, nullptr, nullptr);
      if (client < 0) continue;
      ++_accepted;
      // The descriptor is kept open and unanswered. Closing it would end the request at once
      // instead of leaving the client to its timeout.
      if (_mode == Mode::Hold) {
        _held.push_back(client);
        continue;
      }
      std::string request;
      char buffer[1024];
      // A request may arrive in pieces, so reading goes on until the blank line that ends the
      // headers. At most 50 turns of up to 20 ms each bound this to about a second if the client
      // falls silent.
      for (int reads = 0; reads < 50 && request.find("\r\n\r\n") == std::string::npos; ++reads) {
        pollfd readable{client, POLLIN, 0};
        if (poll(&readable, 1, 20) <= 0) continue;
        auto got = read(client, buffer, sizeof buffer);
        if (got <= 0) break;
        request.append(buffer, static_cast<std::size_t>(got));
      }
      // Only a GET for the root path earns a 200, so a wrongly built request shows up as a 400.
      std::string answer = request.starts_with("GET / ")
                               ? "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok"
                               : "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
      (void)!write(client, answer.data(), answer.size());
      close(client);
    }
  }

  Mode _mode;
  int _listener = -1;
  int _port = 0;
  std::atomic<bool> _stop{false};
  // Counted on the server thread and read by the test, hence atomic.
  std::atomic<int> _accepted{0};
  // Needs no lock: Serve alone touches it until the destructor has joined the thread.
  std::vector<int> _held;
  std::thread _thread;
};

struct ReachabilityLoopback : ::testing::Test {
  // Requests make progress when polled in the input stage, so a result can reach the monitor only
  // while Check keeps running frames.
  ReachabilityLoopback() {
    device.App().Provide<WebRequests>(web);
    device.App().OnStage(FrameStage::Input, [this] { web->Poll(); });
  }
  InternetStatus Check(const std::string& url, double timeout) {
    monitor.SetProbeUrl(url);
    monitor.SetTimeout(timeout);
    auto contract = Modules::All().Resolve<CNetworkManager>();
    contract->UpdateConnectionStatus.Execute();
    // Frames of game time at the pace of a real game, bounded in real time.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // None is taken as "no verdict yet". If the ten seconds run out, None is returned and the
    // caller's expectation fails instead of the test hanging.
    while (contract->InternetStatus.Value() == InternetStatus::None && std::chrono::steady_clock::now() < deadline) {
      auto start = std::chrono::steady_clock::now();
      device.Frame();
      // Only the frame itself is timed; the sleep that follows is left out.
      slowestFrame = std::max(slowestFrame, std::chrono::steady_clock::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return contract->InternetStatus.Value();
  }

  // The device comes first because the monitor is a component created on it, and members are
  // initialised in the order of declaration.
  HeadlessDevice device;
  std::shared_ptr<DesktopWebRequests> web = std::make_shared<DesktopWebRequests>();
  NetworkManager& monitor = device.App().CreateObject("Network").AddComponent<NetworkManager>();
  std::chrono::steady_clock::duration slowestFrame{};
};

TEST_F(ReachabilityLoopback, AServerThatAnswersIsReachable) {
  LoopbackServer server(LoopbackServer::Mode::Answer);
  EXPECT_EQ(Check(server.Url(), 60), InternetStatus::Connected);
  EXPECT_EQ(server.Accepted(), 1);
}

TEST_F(ReachabilityLoopback, AClosedPortIsNotReachable) {
  EXPECT_EQ(Check(LoopbackServer::ClosedUrl(), 0.5), InternetStatus::NotReachable);
}

TEST_F(ReachabilityLoopback, AServerThatNeverAnswersIsNotReachableAfterTheTimeoutAndNoFrameWaits) {
  LoopbackServer server(LoopbackServer::Mode::Hold);
  auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(Check(server.Url(), 0.5), InternetStatus::NotReachable);
  // Five seconds is well above the 0.5 s timeout yet below the ten after which Check gives up.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  // An accepted connection shows that the verdict came from the server's silence and not from a
  // refused connection.
  EXPECT_GE(server.Accepted(), 1);
  // A frame that blocked for the whole 500 ms timeout would exceed this limit.
  EXPECT_LT(slowestFrame, std::chrono::milliseconds(250)) << "a frame waited for the network";
}

}  // namespace
