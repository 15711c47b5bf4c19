/*
 * Works on the caller's own container through its indices: loops and picks hand out references to
 * the stored elements, while GetRandomAndRemove and Shuffle change the container. Random indices
 * come from the current application's generator, with the size as the exclusive upper bound. Empty
 * input is treated differently by each: the loops and Shuffle do nothing, RandomElement throws,
 * and GetRandomAndRemove warns and returns a default value.
 */
#pragma once
// Index loops that re-read the count at each step, and random picks from vectors.
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Kestrine::Common::Extensions {

class IListExtension {
 public:
  template <class List, class F>
  static void For(List& source, F action) {
    // Elements that the action appends are visited too; if it erases the current one, the next
    // element moves into index i and is skipped.
    for (std::size_t i = 0; i < source.size(); ++i) action(source[i], static_cast<int>(i));
  }
  template <class List, class F>
  static void ForEach(List& source, F action) {
    for (std::size_t i = 0; i < source.size(); ++i) action(source[i]);
  }
  template <class List>
  static auto& GetFirst(List& source) {
    return source.at(0);
  }
  template <class List>
  static auto& GetLast(List& source) {
    // For an empty list size() - 1 wraps to the largest index, so at() throws instead of reading
    // out of bounds.
    return source.at(source.size() - 1);
  }
  template <class List>
  static auto& RandomElement(List& source) {
    if (source.empty()) throw std::out_of_range("Index was out of range.");
    return source[Engine::Application::Current().GetRandom().Range(0, static_cast<int>(source.size()))];
  }
  template <class T>
  static T GetRandomAndRemove(std::vector<T>& source) {
    if (source.empty()) {
      Engine::Logger::Warning("Trying to get random from empty collection!");
      return T{};
    }
    int index = Engine::Application::Current().GetRandom().Range(0, static_cast<int>(source.size()));
    // The item is moved out first because erase destroys that slot and shifts the later elements
    // down.
    T item = std::move(source[index]);
    source.erase(source.begin() + index);
    return item;
  }
  template <class List>
  static void Shuffle(List& ts) {
    auto& random = Engine::Application::Current().GetRandom();
    // Draws j from i to the end, i included, so an element may stay where it is. With 3 items i
    // takes 0 and 1, and the last place is then settled. Writing i + 1 < size lets an empty list
    // skip the loop.
    for (int i = 0; i + 1 < static_cast<int>(ts.size()); ++i) {
      int j = random.Range(i, static_cast<int>(ts.size()));
      std::swap(ts[i], ts[j]);
    }
  }
};

}  // namespace Kestrine::Common::Extensions
