#pragma once
// Random values of an enumeration. C++ cannot list an enumeration's names, so the declared values are given.
#include <algorithm>
#include <vector>

#include "foundation/extensions/IEnumerableExtension.h"

namespace Kestrine::Common::Extensions {

class EnumExtension {
 public:
  template <class T>
  static int EntriesCount(const std::vector<T>& declared) {
    return static_cast<int>(declared.size());
  }
  template <class T>
  static T RandomFrom(const std::vector<T>& declared) {
    return IEnumerableExtension::GetRandomElement(declared);
  }
  /// Fails as an empty source when the only value is excluded.
  template <class T>
  static T RandomFromWithExclude(const std::vector<T>& declared, T excludeValue) {
    std::vector<T> rest;
    std::copy_if(declared.begin(), declared.end(), std::back_inserter(rest), [&](T v) { return v != excludeValue; });
    return IEnumerableExtension::GetRandomElement(rest);
  }
};

}  // namespace Kestrine::Common::Extensions
