/*
 * Opens libcurl at run time and fills a table of function pointers from it. Get builds the table
 * once and shares it; Load either resolves the whole table or throws, so callers never see a null
 * entry.
 */
#include "platform/desktop/CurlLibrary.h"

#include <dlfcn.h>

#include <stdexcept>

namespace Engine {
namespace {

// Function is deduced from the member, so the pointer gets that member's signature. The compiler
// cannot compare it with the named symbol, so name and member must be matched by hand.
template <class Function>
void Find(void* library, Function*& into, const char* name) {
  into = reinterpret_cast<Function*>(dlsym(library, name));
  if (!into) throw std::runtime_error(std::string("libcurl has no ") + name);
}

CurlLibrary Load() {
  // Never closed: the transfers' handles and the library's own threads may outlive any one user.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw std::runtime_error(std::string("cannot load libcurl: ") + dlerror());
  CurlLibrary curl{};
  Find(library, curl.globalInit, "curl_global_init");
  Find(library, curl.globalCleanup, "curl_global_cleanup");
  Find(library, curl.multiInit, "curl_multi_init");
  Find(library, curl.multiCleanup, "curl_multi_cleanup");
  Find(library, curl.multiAddHandle, "curl_multi_add_handle");
  Find(library, curl.multiRemoveHandle, "curl_multi_remove_handle");
  Find(library, curl.multiPerform, "curl_multi_perform");
  Find(library, curl.multiInfoRead, "curl_multi_info_read");
  Find(library, curl.easyInit, "curl_easy_init");
  Find(library, curl.easyCleanup, "curl_easy_cleanup");
  Find(library, curl.easySetopt, "curl_easy_setopt");
  Find(library, curl.easyGetinfo, "curl_easy_getinfo");
  Find(library, curl.easyStrerror, "curl_easy_strerror");
  Find(library, curl.slistAppend, "curl_slist_append");
  Find(library, curl.slistFreeAll, "curl_slist_free_all");
  return curl;
}

}  // namespace

const CurlLibrary& CurlLibrary::Get() {
  // Initialising a function-local static is thread-safe: threads that arrive together wait for a
  // single load.
  static const CurlLibrary curl = Load();  // a failed load throws, and the next call tries again
  return curl;
}

}  // namespace Engine
