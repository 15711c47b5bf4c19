#pragma once
// Helpers over the scene tree: children walked last to first (so a walk may destroy them), components below an
// object, an empty child, and the dotted path of names from the root.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

class SceneObjectExtensions {
 public:
  /// Attaches to `parent` with identity local rotation, zero position and unit scale.
  static void InitializeParent(Engine::SceneObject& object, Engine::SceneObject& parent);
  static void GetChildren(Engine::SceneObject* object, const std::function<bool(Engine::SceneObject&)>& predicate,
                          const std::function<void(Engine::SceneObject&)>& action);
  template <class T>
  static void GetChildren(Engine::SceneObject& object, const std::function<bool(T&)>& predicate,
                          const std::function<void(T&)>& action) {
    for (int i = object.ChildCount() - 1; i >= 0; --i)
      if (auto* component = object.Child(i).GetComponent<T>(); component && predicate(*component)) action(*component);
  }
  static void RemoveAllChildren(Engine::SceneObject& object,
                                const std::function<bool(Engine::SceneObject&)>& predicate = nullptr);
  template <class T>
  static T& EnsureComponent(Engine::SceneObject& object) {
    if (auto* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
  }
  /// The object's own T components, then each child's, depth first; inactive ones included.
  template <class T>
  static std::vector<T*> GetComponentsInChildHierarchy(Engine::SceneObject* object) {
    return object ? object->GetComponentsInChildren<T>(true) : std::vector<T*>{};
  }
  static Engine::SceneObject& CreateEmptyChild(Engine::SceneObject& parent, std::string name);
  /// Ancestors' names from the root, each followed by `separator`, then the object's own; logs for nothing.
  static std::string GetFullHierarchyName(const Engine::SceneObject* object, const std::string& separator);
  static bool GetActive(const Engine::SceneObject& target) { return target.ActiveInHierarchy(); }
};
