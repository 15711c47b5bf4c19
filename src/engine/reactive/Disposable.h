#pragma once
// Subscriptions and the bags that own them. A subscription ends when it or its bag is disposed, never because its
// handle was dropped. Disposing twice is harmless.
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

class CompositeDisposable;

class Disposable {
 public:
  Disposable() = default;
  explicit Disposable(std::function<void()> dispose) : _state(std::make_shared<State>(State{std::move(dispose)})) {}

  void Dispose() const {
    if (!_state || _state->disposed) return;
    _state->disposed = true;
    auto dispose = std::move(_state->dispose);
    _state->dispose = nullptr;
    if (dispose) dispose();
  }
  bool IsDisposed() const { return !_state || _state->disposed; }
  /// A default-made handle names no subscription at all.
  bool IsEmpty() const { return !_state; }
  /// Puts this subscription into a bag; returns it for chaining.
  Disposable AddTo(CompositeDisposable& bag) const;

 private:
  struct State {
    std::function<void()> dispose;
    bool disposed = false;
  };
  std::shared_ptr<State> _state;
};

/// A bag of subscriptions. Clear disposes the members and keeps the bag usable; Dispose also makes every later
/// addition dispose at once.
class CompositeDisposable {
 public:
  CompositeDisposable() = default;
  CompositeDisposable(const CompositeDisposable&) = delete;
  CompositeDisposable& operator=(const CompositeDisposable&) = delete;
  ~CompositeDisposable() { Clear(); }

  void Add(Disposable disposable) {
    if (_disposed) {
      disposable.Dispose();
      return;
    }
    std::erase_if(_members, [](const Disposable& member) { return member.IsDisposed(); });
    _members.push_back(std::move(disposable));
  }
  void Clear() {
    auto members = std::move(_members);
    _members.clear();
    for (auto& member : members) member.Dispose();
  }
  void Dispose() {
    _disposed = true;
    Clear();
  }
  bool IsDisposed() const { return _disposed; }
  std::size_t Count() const {
    std::size_t count = 0;
    for (auto& member : _members) count += !member.IsDisposed();
    return count;
  }

 private:
  std::vector<Disposable> _members;
  bool _disposed = false;
};

inline Disposable Disposable::AddTo(CompositeDisposable& bag) const {
  bag.Add(*this);
  return *this;
}

}  // namespace Engine
