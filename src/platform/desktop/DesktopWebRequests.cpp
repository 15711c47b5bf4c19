/*
 * Runs web requests alongside the frame loop through libcurl functions taken from CurlLibrary.
 * Send sets up one easy handle per request and adds it to the shared multi handle; Poll moves the
 * transfers on and hands each finished one's response to its callback. Callbacks run inside Poll,
 * never inside Send, even for a request that could not start.
 */
#include "platform/desktop/DesktopWebRequests.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "platform/desktop/CurlLibrary.h"

namespace Engine {

// Keeps alive what libcurl holds bare pointers to: the request body, the header list, the error
// buffer and the string the answer is collected in. It must stay at one address while its handle
// runs.
struct DesktopWebRequests::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  WebRequest request;
  Done done;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    const auto& curl = CurlLibrary::Get();
    curl.slistFreeAll(headers);
    curl.easyCleanup(easy);
  }
};

namespace {
// libcurl takes any other returned count than the one it offered as an error and aborts the
// transfer.
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  return size * count;
}
}  // namespace

DesktopWebRequests::DesktopWebRequests() = default;

// Requests still running are dropped without an answer. Each handle leaves the multi handle before
// it is cleaned up.
DesktopWebRequests::~DesktopWebRequests() {
  if (!_multi) return;
  const auto& curl = CurlLibrary::Get();
  for (auto& [easy, transfer] : _transfers) {
    curl.multiRemoveHandle(_multi, transfer->easy);
    delete transfer;
  }
  curl.multiCleanup(_multi);
  curl.globalCleanup();
}

void DesktopWebRequests::Send(WebRequest request, Done done) {
  if (!_multi) {
    try {
      const auto& curl = CurlLibrary::Get();
      curl.globalInit(CURL_GLOBAL_DEFAULT);
      _multi = curl.multiInit();
    } catch (const std::runtime_error& error) {
      // _multi is still null here, so the next request tries to load the library again.
      WebResponse failed;
      failed.error = error.what();
      _failed.emplace_back(std::move(done), std::move(failed));
      return;
    }
  }
  const auto& curl = CurlLibrary::Get();
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl.easyInit();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  CURL* easy = transfer->easy;
  const WebRequest& sent = transfer->request;
  curl.easySetopt(easy, CURLOPT_URL, sent.url.c_str());
  curl.easySetopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl.easySetopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl.easySetopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl.easySetopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl.easySetopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeoutSeconds * 1000));
  curl.easySetopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
  if (!sent.body.empty() || sent.method == "POST") {
    // libcurl does not copy the body, and the explicit size below lets it contain zero bytes.
    curl.easySetopt(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
    curl.easySetopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(sent.body.size()));
  }
  for (const auto& [name, value] : sent.headers)
    transfer->headers = curl.slistAppend(transfer->headers, (name + ": " + value).c_str());
  curl.easySetopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl.easySetopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl.easySetopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl.easySetopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl.multiAddHandle(_multi, easy);
  // From here the map owns the transfer, until Poll or the destructor takes it out.
  _transfers[easy] = transfer.release();
}

// An exception from a callback ends in the log, so the other finished requests still get their
// answers.
void DesktopWebRequests::Answer(const Done& done, const WebResponse& response) {
  if (!done) return;
  try {
    done(response);
  } catch (...) {
    Logger::CurrentException("a web request's answer");
  }
}

void DesktopWebRequests::Poll() {
  // The list is emptied before the callbacks run, so one that sends again and fails is answered at
  // the next poll.
  for (auto& [done, response] : std::exchange(_failed, {})) Answer(done, response);
  if (_transfers.empty()) return;
  const auto& curl = CurlLibrary::Get();
  int running = 0;
  curl.multiPerform(_multi, &running);
  int left = 0;
  while (CURLMsg* message = curl.multiInfoRead(_multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = _transfers.find(message->easy_handle);
    if (found == _transfers.end()) continue;
    std::unique_ptr<Transfer> transfer(found->second);
    // Taken out before the callback runs, because the callback may call Send, which changes the
    // map.
    _transfers.erase(found);
    curl.multiRemoveHandle(_multi, transfer->easy);
    WebResponse response;
    if (message->data.result == CURLE_OK) {
      // An HTTP error such as 404 is also a completed transfer and arrives here with its status
      // and body.
      long status = 0;
      curl.easyGetinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      response.body = std::move(transfer->body);
    } else {
      response.error = transfer->error[0] ? transfer->error : curl.easyStrerror(message->data.result);
    }
    Answer(transfer->done, response);
  }
}

}  // namespace Engine
