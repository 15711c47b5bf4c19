#pragma once
// Index loops over a reactive collection that re-read its count at each step.
#include "engine/reactive/ReactiveCollection.h"

namespace Kestrine::Common::Extensions {

class ReactiveCollectionExtensions {
 public:
  template <class T, class F>
  static void ForEach(Engine::ReactiveCollection<T>& source, F action) {
    for (int i = 0; i < source.Count(); ++i) action(source[i]);
  }
  /// action(item i, item j) for every pair i < j, i ascending, then j ascending.
  template <class T, class F>
  static void ForEachPair(Engine::ReactiveCollection<T>& source, F action) {
    for (int i = 0; i < source.Count(); ++i)
      for (int j = i + 1; j < source.Count(); ++j) action(source[i], source[j]);
  }
};

}  // namespace Kestrine::Common::Extensions
