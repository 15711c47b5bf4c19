/*
 * Walks lists and deques front to back, and picks a random list element by drawing a position and
 * stepping to it. The picks return copies, and on an empty list they log a warning and return a
 * default-constructed T, so T needs a default constructor.
 */
#pragma once
// Walks and random picks over linked lists and queues.
#include <algorithm>
#include <list>
#include <queue>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Kestrine::Common::Extensions {

class ILinkedListExtension {
 public:
  template <class T, class F>
  static void ForEach(const std::list<T>& source, F action) {
    for (const auto& item : source) action(item);
  }
  template <class T>
  static T RandomElement(const std::list<T>& source) {
    if (source.empty()) {
      Engine::Logger::Warning("Trying to get random from empty collection!");
      return T{};
    }
    auto it = source.begin();
    // A list has no indexing, so the iterator takes up to size - 1 steps.
    std::advance(it, Engine::Application::Current().GetRandom().Range(0, static_cast<int>(source.size())));
    return *it;
  }
  template <class T>
  static T GetRandomAndRemove(std::list<T>& source) {
    if (source.empty()) {
      Engine::Logger::Warning("Trying to get random from empty collection!");
      return T{};
    }
    T value = RandomElement(source);
    // Finds the node again by value, so T needs ==. Among equal elements the first one goes:
    // drawing the last 5 of {5, 7, 5} leaves {7, 5}.
    source.erase(std::find(source.begin(), source.end(), value));
    return value;
  }
};

class QueueExtension {
 public:
  /// Oldest to newest.
  template <class T, class F>
  static void ForEach(const std::deque<T>& source, F action) {
    for (const auto& item : source) action(item);
  }
};

}  // namespace Kestrine::Common::Extensions
