#pragma once
// A reactive property seen from outside its owner: read it and watch it, never write it. Empty until bound. It
// shares the property with its owner, so a reader that outlives the owner reads the last value the owner set.
#include <memory>
#include <stdexcept>

#include "engine/reactive/ReactiveProperty.h"

namespace Kestrine::Common::Modules {

template <class T>
class ReadOnlyProperty {
 public:
  ReadOnlyProperty() = default;
  explicit ReadOnlyProperty(std::shared_ptr<Engine::ReactiveProperty<T>> source) : _source(std::move(source)) {}

  bool Bound() const { return _source != nullptr; }
  const T& Value() const { return Source().Value(); }
  /// The current value at once, then every change.
  template <class F>
  Engine::Disposable Subscribe(F&& onNext) const {
    return Source().Subscribe(std::forward<F>(onNext));
  }
  Engine::Observable<T> AsObservable() const { return Source().AsObservable(); }

 private:
  Engine::ReactiveProperty<T>& Source() const {
    if (!_source) throw std::logic_error("the property is not bound to its owner yet");
    return *_source;
  }
  std::shared_ptr<Engine::ReactiveProperty<T>> _source;
};

}  // namespace Kestrine::Common::Modules
