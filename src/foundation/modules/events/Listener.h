#pragma once
// A listener of the event buses: a callable with an identity. Two listeners are the same when they have the same
// owner and method name, so a listener added before can be removed with a listener built the same way.
//
//   auto listener = Listener<EventParams>::Of(this, &MScore::OnScored, "OnScored");
#include <functional>
#include <string>
#include <utility>

#include "foundation/core/TypeName.h"

namespace Zelmora::Utils {

template <class... Args>
class Listener {
 public:
  /// `className` is the full name of the class that declares the method.
  Listener(const void* owner, std::string className, std::string methodName, std::function<void(Args...)> call)
      : _owner(owner), _className(std::move(className)), _methodName(std::move(methodName)), _call(std::move(call)) {}

  /// A member function of `object`; the declaring class is read from the member's type.
  template <class C, class O>
  static Listener Of(O* object, void (C::*method)(Args...), std::string methodName) {
    C* target = object;
    return Listener(target, Foundation::FullTypeName<C>(), std::move(methodName),
                    [target, method](Args... args) { (target->*method)(std::forward<Args>(args)...); });
  }

  void operator()(Args... args) const { _call(std::forward<Args>(args)...); }
  const std::string& ClassName() const { return _className; }
  const std::string& MethodName() const { return _methodName; }
  bool operator==(const Listener& other) const {
    return _owner == other._owner && _className == other._className && _methodName == other._methodName;
  }

 private:
  const void* _owner;
  std::string _className, _methodName;
  std::function<void(Args...)> _call;
};

}  // namespace Zelmora::Utils
