#pragma once
// The table of system classes that the game fills explicitly, in its start-up code: each class with its factory, its
// markers and the base class whose markers it inherits. Automatic registration creates the marked classes in the
// order of this table; an abstract class is listed only for the markers it hands down.
//
//   SystemClasses::Add<CSElevator>({.RegisterAutomatically = true});
//   SystemClasses::Add<CSFrontDoor, CSElevator>();   // also registered automatically
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/SceneObject.h"
#include "foundation/core/EngineHooks.h"

namespace Skarnel::Core {

class BaseSystem;

/// The stored value of an execution-order marker: the order clamped to [-50, 50], plus 200.
constexpr int SystemExecutionOrder(int order) { return std::clamp(order, -50, 50) + 200; }

struct SystemMarkers {
  bool RegisterAutomatically = false;
  std::vector<std::string> Tags;
  std::vector<std::type_index> RequireAnotherSystems;
  std::optional<int> ExecutionOrder;  // already passed through SystemExecutionOrder
  std::vector<std::type_index> OnEntitiesWithComponents;
  std::vector<std::type_index> OnEntitiesWithoutComponents;
};

class SystemClasses {
 public:
  struct Entry {
    std::type_index type;
    std::function<BaseSystem&(Engine::SceneObject&)> create;  // empty for an abstract class
    SystemMarkers markers;                                    // declared by the class itself
    std::vector<std::string> declaredHooks;                   // engine hooks the class itself declares
    std::optional<std::type_index> base;                      // a listed base class, listed before or after
  };

  /// Lists S, with B, when given, as the base whose markers S inherits.
  template <class S, class B = void>
  static void Add(SystemMarkers markers = {}) {
    static_assert(std::is_same_v<B, void> || (std::is_base_of_v<B, S> && !std::is_same_v<B, S>));
    Entry entry{typeid(S), nullptr, std::move(markers), Foundation::DeclaredHooks<S>(Foundation::AllHooks()), {}};
    if constexpr (!std::is_abstract_v<S>)
      entry.create = [](Engine::SceneObject& object) -> BaseSystem& { return object.AddComponent<S>(); };
    if constexpr (!std::is_same_v<B, void>) entry.base = typeid(B);
    Add(std::move(entry));
  }
  static void Add(Entry entry);
  /// The entry of this class, or nullptr for a class the table does not hold.
  static const Entry* Find(std::type_index type);
  static const std::vector<Entry>& All();
  /// The class's markers with those it inherits: its own lists first, then its base's, and its own execution order
  /// over the base's. Empty for a class the table does not hold.
  static SystemMarkers Markers(std::type_index type);
};

}  // namespace Skarnel::Core
