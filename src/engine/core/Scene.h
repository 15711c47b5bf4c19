#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {

/// A set of root objects loaded together. The application keeps one scene of objects that survive loads.
class Scene {
 public:
  explicit Scene(std::string name) : _name(std::move(name)) {}
  const std::string& Name() const { return _name; }
  SceneObject& CreateObject(std::string name);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return _roots; }
  /// The first object of that name among the roots and their descendants, active or not.
  SceneObject* Find(std::string_view name) const;
  template <class T>
  T* FindComponent(bool includeInactive = true) const {
    for (auto& root : _roots)
      if (auto* found = root->GetComponentInChildren<T>(includeInactive)) return found;
    return nullptr;
  }
  template <class T>
  void CollectComponents(std::vector<T*>& into, bool includeInactive) const {
    for (auto& root : _roots) root->CollectInChildren(into, includeInactive);
  }

 private:
  friend class SceneObject;
  std::string _name;
  std::vector<std::unique_ptr<SceneObject>> _roots;
};

}  // namespace Engine
