#pragma once
// A list that tells what happens to it: additions, removals, replacements, resets and count changes.
#include <vector>

#include "engine/reactive/Subject.h"

namespace Engine {

template <class T>
struct CollectionEvent {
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
  const T& operator[](int index) const { return _items.at(index); }
  const std::vector<T>& Items() const { return _items; }
  auto begin() const { return _items.begin(); }
  auto end() const { return _items.end(); }

  void Add(T value) {
    _items.push_back(value);
    _add.OnNext({Count() - 1, value});
    _count.OnNext(Count());
  }
  void Insert(int index, T value) {
    _items.insert(_items.begin() + index, value);
    _add.OnNext({index, value});
    _count.OnNext(Count());
  }
  bool Remove(const T& value) {
    for (int i = 0; i < Count(); ++i)
      if (_items[i] == value) {
        RemoveAt(i);
        return true;
      }
    return false;
  }
  void RemoveAt(int index) {
    T value = _items.at(index);
    _items.erase(_items.begin() + index);
    _remove.OnNext({index, value});
    _count.OnNext(Count());
  }
  void Set(int index, T value) {
    _items.at(index) = value;
    _replace.OnNext({index, value});
  }
  void Clear() {
    bool hadItems = !_items.empty();
    _items.clear();
    _reset.OnNext(Unit{});
    if (hadItems) _count.OnNext(0);
  }

  Observable<CollectionEvent<T>> ObserveAdd() { return _add.AsObservable(); }
  Observable<CollectionEvent<T>> ObserveRemove() { return _remove.AsObservable(); }
  Observable<CollectionEvent<T>> ObserveReplace() { return _replace.AsObservable(); }
  Observable<Unit> ObserveReset() { return _reset.AsObservable(); }
  Observable<int> ObserveCountChanged() { return _count.AsObservable(); }

 private:
  std::vector<T> _items;
  Subject<CollectionEvent<T>> _add, _remove, _replace;
  Subject<Unit> _reset;
  Subject<int> _count;
};

}  // namespace Engine
