#pragma once
// Helpers over the scene tree: copies placed under a parent, children walked last to first (so a walk may destroy
// them), components below an object, an empty child, the dotted path of names from the root, and the clean-up of
// materials that were copied for one renderer.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

namespace Engine {
class Material;
class RectTransform;
class Template;
}  // namespace Engine

class SceneObjectExtensions {
 public:
  /// An active copy of a live object or a template, attached to `parent` as InitializeParent does. With
  /// `saveOffests` the copy keeps the original's edge offsets; both must have rectangles, else std::bad_cast.
  static Engine::SceneObject& InstantiateInParent(const Engine::SceneObject& original, Engine::SceneObject& parent,
                                                  bool saveOffests = false);
  static Engine::SceneObject& InstantiateInParent(const Engine::Template& original, Engine::SceneObject& parent,
                                                  bool saveOffests = false);
  /// The copy's own T, or nullptr.
  template <class T, class Original>
  static T* InstantiateInParent(const Original& original, Engine::SceneObject& parent, bool saveOffests = false) {
    return InstantiateInParent(original, parent, saveOffests).template GetComponent<T>();
  }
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
  /// The object's rectangle, or nullptr.
  static Engine::RectTransform* RectTransform(const Engine::SceneObject& object);
  template <class T>
  static T& EnsureComponent(Engine::SceneObject& object) {
    if (auto* found = object.GetComponent<T>()) return *found;
    return object.AddComponent<T>();
  }
  /// The first T of the object and below, depth first; without `includeInactive` only on active objects.
  template <class T>
  static T* GetComponentInChildren(const Engine::SceneObject& object, bool includeInactive = false) {
    return object.GetComponentInChildren<T>(includeInactive);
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

  /// Drops the copied materials of the object's renderers, then destroys it.
  static void DestroyWithMaterials(Engine::SceneObject& obj);
  /// Drops every material named as a copy ("(Clone)", "(Instance)") from the renderers of the object and its active
  /// children; a renderer left without one draws with a plain white material. Materials are values here, held by
  /// their renderer alone, so the shared and the instance lists are one list.
  static void ClearMaterials(Engine::SceneObject& obj);
  static void ClearSharedMaterials(Engine::SceneObject& obj) { ClearMaterials(obj); }
  static bool checkMaterialIsCloneOrInstance(const Engine::Material* mat);
  /// The engine's shaders are built in and never need re-binding, so this returns `source` as it is.
  template <class T>
  static T& FixLocalShaders(T& source) {
    return source;
  }
};
