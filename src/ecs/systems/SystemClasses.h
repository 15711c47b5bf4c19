#pragma once
// The table of system classes that the game fills explicitly, in its start-up code: each class with its factory and
// its markers. Automatic registration creates the marked classes in the order of this table.
//
//   SystemClasses::Add<CSElevator>({.RegisterAutomatically = true});
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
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
    std::function<BaseSystem&(Engine::SceneObject&)> create;
    SystemMarkers markers;
    std::vector<std::string> declaredHooks;  // engine hooks the class itself declares
  };

  template <class S>
  static void Add(SystemMarkers markers = {}) {
    Add(Entry{typeid(S), [](Engine::SceneObject& object) -> BaseSystem& { return object.AddComponent<S>(); },
              std::move(markers), Foundation::DeclaredHooks<S>(Foundation::AllHooks())});
  }
  static void Add(Entry entry);
  /// The entry of this class, or nullptr for a class the table does not hold.
  static const Entry* Find(std::type_index type);
  static const std::vector<Entry>& All();
};

}  // namespace Skarnel::Core
