#pragma once
// Checked handles. Everything that outlives a call holds a Ref<T> instead of a pointer: it turns false once its
// target is freed and throws if it is used then, so a timer or task that outlives its object fails loudly, never
// silently in freed memory.
#include <memory>
#include <stdexcept>
#include <type_traits>

namespace Engine {

class DeadReferenceError : public std::logic_error {
 public:
  DeadReferenceError() : std::logic_error("used a reference to an object that was destroyed") {}
};

/// Shared between an object and every Ref to it; the object clears it when it is freed.
struct Liveness {
  bool alive = true;
};

/// Base of everything a Ref may point to.
class Trackable {
 public:
  Trackable() : _liveness(std::make_shared<Liveness>()) {}
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;
  virtual ~Trackable() { _liveness->alive = false; }
  const std::shared_ptr<Liveness>& Life() const { return _liveness; }

 private:
  std::shared_ptr<Liveness> _liveness;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->Life() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _target(other.TryGet()), _life(other.LifeToken()) {}

  explicit operator bool() const { return _life && _life->alive; }
  T* TryGet() const { return *this ? _target : nullptr; }
  T& Get() const {
    if (!*this) throw DeadReferenceError();
    return *_target;
  }
  T* operator->() const { return &Get(); }
  T& operator*() const { return Get(); }

  /// Two refs are equal when they name the same object, alive or not.
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return _life == other.LifeToken();
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  const std::shared_ptr<Liveness>& LifeToken() const { return _life; }

 private:
  T* _target = nullptr;
  std::shared_ptr<Liveness> _life;
};

template <class U, class T>
Ref<U> DynamicRef(const Ref<T>& ref) {
  return Ref<U>(dynamic_cast<U*>(ref.TryGet()));
}

}  // namespace Engine
