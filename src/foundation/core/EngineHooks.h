#pragma once
// Whether a class itself declares one of the engine's hooks. The framework bases take those hooks and offer named
// ones instead, so a subclass that declares its own is reported. &T::WhenCreated names the class that declares the
// member; when T redeclared it without public access the expression does not compile, which also means T declared it.
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Behaviour.h"

namespace Foundation {

namespace detail {
template <class M>
struct MemberClass;
template <class C, class R, class... A>
struct MemberClass<R (C::*)(A...)> {
  using Type = C;
};
template <class T, class M>
constexpr bool DeclaredBy(M) {
  return std::is_same_v<typename MemberClass<M>::Type, T>;
}
}  // namespace detail

enum class EngineHook { Created, Started, Enabled, Disabled, Destroyed, Frame, LateFrame, PhysicsStep };

const char* HookName(EngineHook hook);

template <class T>
constexpr bool DeclaresHook(EngineHook hook) {
  using detail::DeclaredBy;
  switch (hook) {
    case EngineHook::Created:
      if constexpr (requires { &T::WhenCreated; }) return DeclaredBy<T>(&T::WhenCreated);
      return true;
    case EngineHook::Started:
      if constexpr (requires { &T::WhenStarted; }) return DeclaredBy<T>(&T::WhenStarted);
      return true;
    case EngineHook::Enabled:
      if constexpr (requires { &T::WhenEnabled; }) return DeclaredBy<T>(&T::WhenEnabled);
      return true;
    case EngineHook::Disabled:
      if constexpr (requires { &T::WhenDisabled; }) return DeclaredBy<T>(&T::WhenDisabled);
      return true;
    case EngineHook::Destroyed:
      if constexpr (requires { &T::WhenDestroyed; }) return DeclaredBy<T>(&T::WhenDestroyed);
      return true;
    case EngineHook::Frame:
      if constexpr (requires { &T::EveryFrame; }) return DeclaredBy<T>(&T::EveryFrame);
      return true;
    case EngineHook::LateFrame:
      if constexpr (requires { &T::EveryLateFrame; }) return DeclaredBy<T>(&T::EveryLateFrame);
      return true;
    case EngineHook::PhysicsStep:
      if constexpr (requires { &T::EveryPhysicsStep; }) return DeclaredBy<T>(&T::EveryPhysicsStep);
      return true;
  }
  return false;
}

/// The names of the hooks among `checked` that T itself declares, in the order given.
template <class T>
std::vector<std::string> DeclaredHooks(const std::vector<EngineHook>& checked) {
  std::vector<std::string> names;
  for (auto hook : checked)
    if (DeclaresHook<T>(hook)) names.emplace_back(HookName(hook));
  return names;
}

/// The five lifecycle hooks, and all eight with the per-frame ones.
inline const std::vector<EngineHook>& LifecycleHooks() {
  static const std::vector<EngineHook> hooks{EngineHook::Created, EngineHook::Started, EngineHook::Enabled,
                                             EngineHook::Disabled, EngineHook::Destroyed};
  return hooks;
}
inline const std::vector<EngineHook>& AllHooks() {
  static const std::vector<EngineHook> hooks{EngineHook::Started,   EngineHook::Created,    EngineHook::Enabled,
                                             EngineHook::Disabled,  EngineHook::Destroyed,  EngineHook::Frame,
                                             EngineHook::LateFrame, EngineHook::PhysicsStep};
  return hooks;
}
/// The info framework checks seven: all but the late-frame hook.
inline const std::vector<EngineHook>& HooksWithoutLateFrame() {
  static const std::vector<EngineHook> hooks{EngineHook::Created,    EngineHook::Started,   EngineHook::Enabled,
                                             EngineHook::Disabled,   EngineHook::Destroyed, EngineHook::Frame,
                                             EngineHook::PhysicsStep};
  return hooks;
}

}  // namespace Foundation
