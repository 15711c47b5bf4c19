#pragma once
// The hot end of a stream. Observers are called in the order they subscribed, over a snapshot taken when a value
// arrives, and one that is disposed meanwhile is skipped. A subscriber may subscribe or dispose anything, itself too.
#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/reactive/Observable.h"
#include "engine/reactive/StreamOperators.h"

namespace Engine {

namespace detail {
inline std::atomic<std::size_t> liveSubscriptions{0};
}

/// Subscriptions to every subject of the process that are not yet disposed or completed; for leak checks.
inline std::size_t LiveSubscriptionCount() { return detail::liveSubscriptions.load(); }

template <class T>
class Subject : public StreamOperators<Subject<T>, T> {
 public:
  Subject() : _entries(std::make_shared<Entries>()) {}
  Subject(const Subject&) = delete;
  Subject& operator=(const Subject&) = delete;
  ~Subject() {
    for (auto& entry : _entries->list) entry->live = false;
  }

  void OnNext(const T& value) {
    auto snapshot = _entries->list;
    for (auto& entry : snapshot)
      if (entry->live) entry->observer.Next(value);
  }
  std::size_t ObserverCount() const {
    std::size_t count = 0;
    for (auto& entry : _entries->list) count += entry->live;
    return count;
  }

  Disposable Subscribe(Observer<T> observer) {
    auto entry = std::make_shared<Entry>(std::move(observer));
    _entries->list.push_back(entry);
    std::weak_ptr<Entries> entries = _entries;
    return Disposable([entries, weak = std::weak_ptr<Entry>(entry)] {
      auto entry = weak.lock();
      if (!entry) return;
      entry->live = false;
      if (auto list = entries.lock()) std::erase(list->list, entry);
    });
  }
  template <class F>
  Disposable Subscribe(F&& onNext) {
    return Subscribe(Observer<T>{detail::AdaptHandler<T>(std::forward<F>(onNext)), nullptr, nullptr});
  }

  /// Expires with the subject; streams over it check it before they subscribe.
  std::weak_ptr<const void> AliveToken() const { return _entries; }

  /// The stream of this subject, for operators. It must not outlive the subject's owner without a Ref check.
  Observable<T> AsObservable() {
    std::weak_ptr<Entries> entries = _entries;
    Subject* self = this;
    return Observable<T>([entries, self](Observer<T> observer) {
      if (entries.expired()) return Disposable();
      return self->Subscribe(std::move(observer));
    });
  }

 private:
  struct Entry {
    explicit Entry(Observer<T> observer) : observer(std::move(observer)) { ++detail::liveSubscriptions; }
    ~Entry() { --detail::liveSubscriptions; }
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;
    Observer<T> observer;
    bool live = true;
  };
  struct Entries {
    std::vector<std::shared_ptr<Entry>> list;
  };
  std::shared_ptr<Entries> _entries;
};

/// A command others raise and listen to; `Execute()` on a command without a value.
template <class T = Unit>
class ReactiveCommand : public Subject<T> {
 public:
  void Execute(const T& value) { this->OnNext(value); }
  void Execute() requires std::is_same_v<T, Unit> { this->OnNext(Unit{}); }
};

}  // namespace Engine
