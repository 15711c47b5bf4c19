#include "platform/desktop/DesktopWebRequests.h"

#include <curl/curl.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

struct DesktopWebRequests::Transfer {
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  WebRequest request;
  Done done;
  std::string body;
  char error[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    curl_slist_free_all(headers);
    curl_easy_cleanup(easy);
  }
};

namespace {
std::size_t Collect(char* data, std::size_t size, std::size_t count, void* into) {
  static_cast<std::string*>(into)->append(data, size * count);
  return size * count;
}
}  // namespace

DesktopWebRequests::DesktopWebRequests() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  _multi = curl_multi_init();
}

DesktopWebRequests::~DesktopWebRequests() {
  for (auto& [easy, transfer] : _transfers) {
    curl_multi_remove_handle(_multi, transfer->easy);
    delete transfer;
  }
  curl_multi_cleanup(_multi);
  curl_global_cleanup();
}

void DesktopWebRequests::Send(WebRequest request, Done done) {
  auto transfer = std::make_unique<Transfer>();
  transfer->easy = curl_easy_init();
  transfer->request = std::move(request);
  transfer->done = std::move(done);
  CURL* easy = transfer->easy;
  const WebRequest& sent = transfer->request;
  curl_easy_setopt(easy, CURLOPT_URL, sent.url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(sent.timeoutSeconds * 1000));
  curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, sent.method.c_str());
  if (!sent.body.empty() || sent.method == "POST") {
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, sent.body.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(sent.body.size()));
  }
  for (const auto& [name, value] : sent.headers)
    transfer->headers = curl_slist_append(transfer->headers, (name + ": " + value).c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer->body);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->error);
  curl_multi_add_handle(_multi, easy);
  _transfers[easy] = transfer.release();
}

void DesktopWebRequests::Poll() {
  if (_transfers.empty()) return;
  int running = 0;
  curl_multi_perform(_multi, &running);
  int left = 0;
  while (CURLMsg* message = curl_multi_info_read(_multi, &left)) {
    if (message->msg != CURLMSG_DONE) continue;
    auto found = _transfers.find(message->easy_handle);
    if (found == _transfers.end()) continue;
    std::unique_ptr<Transfer> transfer(found->second);
    _transfers.erase(found);
    curl_multi_remove_handle(_multi, transfer->easy);
    WebResponse response;
    if (message->data.result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(transfer->easy, CURLINFO_RESPONSE_CODE, &status);
      response.status = static_cast<int>(status);
      response.body = std::move(transfer->body);
    } else {
      response.error = transfer->error[0] ? transfer->error : curl_easy_strerror(message->data.result);
    }
    if (transfer->done) {
      try {
        transfer->done(response);
      } catch (...) {
        Logger::CurrentException("a web request's answer");
      }
    }
  }
}

}  // namespace Engine
