#pragma once
// libcurl, loaded with the first web request instead of at the program's start: with the TLS, directory and login
// libraries it brings along it would add dozens of libraries and megabytes to every start of a game that may never
// send a request. Only the calls the web requests make are here.
#include <curl/curl.h>

#include <string>

namespace Engine {

struct CurlLibrary {
  /// The library, loaded on the first call. Throws std::runtime_error with the loader's reason when it is missing.
  static const CurlLibrary& Get();

  CURLcode (*globalInit)(long flags);
  void (*globalCleanup)();
  CURLM* (*multiInit)();
  CURLMcode (*multiCleanup)(CURLM* multi);
  CURLMcode (*multiAddHandle)(CURLM* multi, CURL* easy);
  CURLMcode (*multiRemoveHandle)(CURLM* multi, CURL* easy);
  CURLMcode (*multiPerform)(CURLM* multi, int* running);
  CURLMsg* (*multiInfoRead)(CURLM* multi, int* left);
  CURL* (*easyInit)();
  void (*easyCleanup)(CURL* easy);
  CURLcode (*easySetopt)(CURL* easy, CURLoption option, ...);
  CURLcode (*easyGetinfo)(CURL* easy, CURLINFO info, ...);
  const char* (*easyStrerror)(CURLcode code);
  curl_slist* (*slistAppend)(curl_slist* list, const char* text);
  void (*slistFreeAll)(curl_slist* list);
};

}  // namespace Engine
