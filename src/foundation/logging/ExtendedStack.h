/*
 * Holds its items in a linked list whose front is the top of the stack. Push and Add insert at
 * opposite ends and trim the end opposite to their insertion, so the count stays within the limit.
 * Peek, Pop and PushOverride work on the front; iteration and ToArray run from front to back.
 */
#pragma once
// A bounded stack, front first: Push drops from the back beyond the limit, Add drops from the front.
#include <algorithm>
#include <climits>
#include <functional>
#include <list>
#include <stdexcept>
#include <vector>

namespace Zelmora::Utils {

template <class T>
class ExtendedStack {
 public:
  ExtendedStack() = default;
  explicit ExtendedStack(int maxSize) : m_MaxSize(maxSize) {}

  int Count() const { return static_cast<int>(m_InternalCollection.size()); }
  void Push(T item) {
    m_InternalCollection.push_front(std::move(item));
    // One item enters per call, so one removal restores the limit. With limit 3, pushing d onto
    // [c, b, a] gives [d, c, b].
    if (Count() > m_MaxSize) m_InternalCollection.pop_back();
  }
  void Add(T item) {
    m_InternalCollection.push_back(std::move(item));
    // Here the top makes room: with limit 3, adding z to [c, b, a] gives [b, a, z].
    if (Count() > m_MaxSize) m_InternalCollection.pop_front();
  }
  /// The front item, or a default value when empty.
  T Peek() const { return m_InternalCollection.empty() ? T{} : m_InternalCollection.front(); }
  T Pop() {
    RequireItems("Pop");
    T item = std::move(m_InternalCollection.front());
    m_InternalCollection.pop_front();
    return item;
  }
  // Replaces the top item and leaves the count unchanged, so there must already be one.
  void PushOverride(T item) {
    RequireItems("PushOverride");
    m_InternalCollection.front() = std::move(item);
  }
  // Erases just the first equal item from the front; an absent item changes nothing.
  void Remove(const T& item) {
    auto found = std::find(m_InternalCollection.begin(), m_InternalCollection.end(), item);
    if (found != m_InternalCollection.end()) m_InternalCollection.erase(found);
  }
  /// Without a predicate: Clear.
  void RemoweAll(const std::function<bool(const T&)>& predicate) {
    if (!predicate) {
      Clear();
      return;
    }
    // Walks a copy, since Remove erases nodes from the live list. Each accepted item triggers one
    // removal, so two equal items in the copy remove both from the list.
    for (auto& item : ToArray())
      if (predicate(item)) Remove(item);
  }
  bool Contains(const T& item) const {
    return std::find(m_InternalCollection.begin(), m_InternalCollection.end(), item) != m_InternalCollection.end();
  }
  void Clear() { m_InternalCollection.clear(); }
  std::vector<T> ToArray() const { return {m_InternalCollection.begin(), m_InternalCollection.end()}; }
  auto begin() const { return m_InternalCollection.begin(); }
  auto end() const { return m_InternalCollection.end(); }

 private:
  void RequireItems(const char* operation) const {
    if (m_InternalCollection.empty()) throw std::out_of_range(std::string(operation) + " on an empty stack");
  }
  // The default is in effect no limit.
  int m_MaxSize = INT_MAX;
  std::list<T> m_InternalCollection;
};

}  // namespace Zelmora::Utils
