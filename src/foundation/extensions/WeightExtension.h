#pragma once
// Weighted random choice: an item is chosen with probability weight / total.
#include <stdexcept>

#include "engine/core/Application.h"

namespace Kestrine::Common {

class IWeighted {
 public:
  virtual ~IWeighted() = default;
  virtual int Weight() const = 0;
};

}  // namespace Kestrine::Common

namespace Kestrine::Common::Extensions {

class WeightExtension {
 public:
  /// Items hold pointers or references to IWeighted. Throws without a positive weight or with a negative one.
  template <class Range>
  static auto GetRandomWeight(const Range& items) -> decltype(*std::begin(items)) {
    int total = 0;
    for (const auto& item : items) {
      int weight = Weight(item);
      if (weight < 0) throw std::invalid_argument("a weight is negative");
      total += weight;
    }
    if (total <= 0) throw std::invalid_argument("no item has a positive weight");
    return Pick(items, Engine::Application::Current().GetRandom().Range(0, total));
  }
  /// The item that the draw `r` in [0, total) selects.
  template <class Range>
  static auto Pick(const Range& items, int r) -> decltype(*std::begin(items)) {
    for (auto it = std::begin(items); it != std::end(items); ++it) {
      r -= Weight(*it);
      if (r < 0) return *it;
    }
    throw std::out_of_range("draw beyond the total weight");
  }

 private:
  template <class Item>
  static int Weight(const Item& item) {
    if constexpr (requires { item->Weight(); })
      return item->Weight();
    else
      return item.Weight();
  }
};

}  // namespace Kestrine::Common::Extensions
