#pragma once
// Iteration, containment and uniform random choice over any range.
#include <algorithm>
#include <iterator>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Kestrine::Common::Extensions {

class IEnumerableExtension {
 public:
  template <class Range, class F>
  static void ForEach(const Range& source, F action) {
    for (const auto& item : source) action(item);
  }
  /// Every element of `target` is in `source`; true for an empty target.
  template <class Source, class Target>
  static bool ContainsAllItems(const Source& source, const Target& target) {
    for (const auto& item : target)
      if (std::find(std::begin(source), std::end(source), item) == std::end(source)) return false;
    return true;
  }
  /// Some element of `target` is in `source`; false for an empty target.
  template <class Source, class Target>
  static bool ContainsAnyItems(const Source& source, const Target& target) {
    for (const auto& item : target)
      if (std::find(std::begin(source), std::end(source), item) != std::end(source)) return true;
    return false;
  }
  template <class Range>
  static auto GetRandomElement(const Range& source) {
    auto count = static_cast<int>(std::distance(std::begin(source), std::end(source)));
    if (count == 0) {
      Engine::Logger::Error("Couldn't get random element. Source IEnumerable is empty.");
      throw std::out_of_range("Index was outside the bounds of the array.");
    }
    int n = Engine::Application::Current().GetRandom().Range(0, count);
    auto it = std::begin(source);
    std::advance(it, n);
    return *it;
  }
};

}  // namespace Kestrine::Common::Extensions

namespace Skarnel::Extensions {
using IEnumerableExtension = Kestrine::Common::Extensions::IEnumerableExtension;
}
