/*
 * Wraps a vector and raises an event through a Subject after an item is appended or the list is
 * cleared, so observers see the list already changed.
 */
#pragma once
// A list that tells what happens to it: additions and resets.
#include <vector>

#include "engine/reactive/Subject.h"

namespace Engine {

template <class T>
struct CollectionEvent {
  // The item's position when it was added: the third item reports 2.
  int index;
  T value;
};

template <class T>
class ReactiveCollection {
 public:
  ReactiveCollection() = default;
  ReactiveCollection(const ReactiveCollection&) = delete;
  ReactiveCollection& operator=(const ReactiveCollection&) = delete;

  int Count() const { return static_cast<int>(_items.size()); }
  // The index is checked: one outside the list, negative ones included, throws std::out_of_range.
  const T& operator[](int index) const { return _items.at(index); }
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  void Add(T value) {
    _items.push_back(value);
    _add.OnNext({Count() - 1, value});
  }
  // Replaces an existing item without raising an event.
  void Set(int index, T value) { _items.at(index) = value; }
  // The reset is raised even when the list was already empty.
  void Clear() {
    _items.clear();
    _reset.OnNext(Unit{});
  }

  Observable<CollectionEvent<T>> ObserveAdd() { return _add.AsObservable(); }
  Observable<Unit> ObserveReset() { return _reset.AsObservable(); }

 private:
  std::vector<T> _items;
  Subject<CollectionEvent<T>> _add;
  Subject<Unit> _reset;
};

}  // namespace Engine
