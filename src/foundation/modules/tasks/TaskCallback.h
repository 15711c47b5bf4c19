#pragma once
// A callback that several parties can add themselves to, each under a key, and leave again.
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace Zelmora::Common {

template <class T>
class TaskCallback {
 public:
  using Handler = std::function<void(T&)>;

  /// Added after whatever is there already.
  void Add(const void* key, Handler handler) { _handlers.push_back({key, std::move(handler)}); }
  void Remove(const void* key) {
    std::erase_if(_handlers, [key](const Entry& entry) { return entry.key == key; });
  }
  /// Calls the handlers as they stood when the call began; a handler may remove itself.
  void operator()(T& task) const {
    auto handlers = _handlers;
    for (auto& entry : handlers) entry.handler(task);
  }
  bool Empty() const { return _handlers.empty(); }

 private:
  struct Entry {
    const void* key;
    Handler handler;
  };
  std::vector<Entry> _handlers;
};

}  // namespace Zelmora::Common
