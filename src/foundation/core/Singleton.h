#pragma once
// The one behaviour of type T, found in the loaded scenes or created on first use on an object named after T that
// survives scene loads. Yields nothing once the application quits or a T has been destroyed. The state belongs to
// the running application.
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "foundation/core/TypeName.h"

namespace Foundation {

/// How a singleton names the object it creates.
enum class SingletonNaming { ShortName, FullNameMarked };

template <class T>
struct SingletonState {
  bool shuttingDown = false;
  std::mutex lock;
  Engine::Ref<T> instance;
};

/// Find-or-create shared by the singletons of both frameworks.
template <class T>
T* SingletonInstance(SingletonNaming naming) {
  if (!Engine::Application::Exists()) return nullptr;
  auto& app = Engine::Application::Current();
  auto& state = app.Static<SingletonState<T>>();
  if (state.shuttingDown || app.IsQuitting()) {
    state.shuttingDown = true;
    Engine::Logger::Warning("[Singleton] Instance '" + FullTypeName<T>() + "' already destroyed. Returning null.");
    return nullptr;
  }
  std::lock_guard guard(state.lock);
  if (!state.instance || state.instance->IsDestroyed()) {
    if (auto* found = app.FindComponent<T>()) {
      state.instance = found;
    } else {
      std::string name = naming == SingletonNaming::ShortName ? ShortTypeName<T>() : FullTypeName<T>() + " (Singleton)";
      auto& object = app.PersistentScene().CreateObject(name);
      state.instance = object.template AddComponent<T>();
    }
  }
  return state.instance.TryGet();
}

/// The T already made, or nullptr; creates nothing and says nothing. For teardown, which at quit runs after the
/// singletons are gone and has nothing to take itself out of.
template <class T>
T* ExistingSingleton() {
  if (!Engine::Application::Exists()) return nullptr;
  auto& app = Engine::Application::Current();
  auto& state = app.Static<SingletonState<T>>();
  if (state.shuttingDown || app.IsQuitting()) return nullptr;
  return state.instance.TryGet();
}

template <class T>
void MarkSingletonShuttingDown() {
  if (Engine::Application::Exists()) Engine::Application::Current().Static<SingletonState<T>>().shuttingDown = true;
}

}  // namespace Foundation

namespace Skarnel::Utilities {

template <class T, class Base = Engine::Behaviour>
class Singleton : public Base {
 public:
  /// The one T, or nullptr after shut-down.
  static T* Instance() { return Foundation::SingletonInstance<T>(Foundation::SingletonNaming::ShortName); }
  /// The T if one lives, without creating one or warning after shut-down.
  static T* Existing() { return Foundation::ExistingSingleton<T>(); }

  void WhenApplicationQuits() override { Foundation::MarkSingletonShuttingDown<T>(); }
  void WhenDestroyed() override { Foundation::MarkSingletonShuttingDown<T>(); }
};

}  // namespace Skarnel::Utilities
