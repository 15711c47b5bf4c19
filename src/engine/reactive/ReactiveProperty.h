#pragma once
// A value that others watch. A new subscriber gets the current value at once; afterwards only changes are published,
// unless the writer forces a notification.
#include "engine/reactive/Subject.h"

namespace Engine {

template <class T>
class ReactiveProperty : public StreamOperators<ReactiveProperty<T>, T> {
 public:
  ReactiveProperty() = default;
  explicit ReactiveProperty(T value) : _value(std::move(value)) {}
  ReactiveProperty(const ReactiveProperty&) = delete;
  ReactiveProperty& operator=(const ReactiveProperty&) = delete;

  const T& Value() const { return _value; }
  void SetValue(T value) {
    if (_value == value) return;
    _value = value;
    // Every watcher gets this value, even when one of them sets a newer one while the change is delivered.
    _changes.OnNext(value);
  }
  void SetValueAndForceNotify(T value) {
    _value = value;
    _changes.OnNext(value);
  }
  ReactiveProperty& operator=(T value) {
    SetValue(std::move(value));
    return *this;
  }
  operator const T&() const { return _value; }

  Disposable Subscribe(Observer<T> observer) {
    observer.Next(_value);
    return _changes.Subscribe(std::move(observer));
  }
  template <class F>
  Disposable Subscribe(F&& onNext) {
    return Subscribe(Observer<T>{detail::AdaptHandler<T>(std::forward<F>(onNext)), nullptr, nullptr});
  }
  /// The current value and every change.
  Observable<T> AsObservable() {
    ReactiveProperty* self = this;
    return Observable<T>([alive = _changes.AliveToken(), self](Observer<T> observer) {
      if (alive.expired()) return Disposable();
      return self->Subscribe(std::move(observer));
    });
  }
  /// Only the changes after now.
  Observable<T> Changes() { return _changes.AsObservable(); }
  std::size_t ObserverCount() const { return _changes.ObserverCount(); }

 private:
  T _value{};
  Subject<T> _changes;
};

}  // namespace Engine
