#pragma once
// A node of a scene: a name, a layer, an active flag, children in sibling order, a transform and components.
// The scene owns it; everything else holds a Ref. Destroy() disables it at once and frees it at the end of the frame.
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace Engine {

class Scene;
class Behaviour;

namespace detail {
/// The component cast to T, or nullptr. Whether a class of component is a T is remembered: a cast that fails
/// compares the names of the classes on the way, and the lookups of every frame fail thousands of times.
template <class T>
T* ComponentAs(Component* component) {
  thread_local std::unordered_map<const std::type_info*, bool> isA;
  const std::type_info* type = &typeid(*component);
  auto known = isA.find(type);
  if (known == isA.end()) known = isA.emplace(type, dynamic_cast<T*>(component) != nullptr).first;
  return known->second ? dynamic_cast<T*>(component) : nullptr;
}
}  // namespace detail

class SceneObject final : public Trackable {
 public:
  SceneObject(std::string name, Scene& scene);
  ~SceneObject() override;

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }
  int Layer() const { return _layer; }
  void SetLayer(int layer) { _layer = layer; }

  bool ActiveSelf() const { return _activeSelf; }
  bool ActiveInHierarchy() const;
  /// Runs the enable or disable hooks of every behaviour below whose state changes.
  void SetActive(bool active);

  Transform& GetTransform() { return _transform; }
  const Transform& GetTransform() const { return _transform; }
  Scene& GetScene() const { return *_scene; }

  SceneObject* Parent() const { return _parent; }
  /// Moves this object under `parent` (nullptr: to the root of its scene), last among its siblings.
  /// With `keepWorldPosition` the world placement stays as it was.
  void SetParent(SceneObject* parent, bool keepWorldPosition = false);
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return _children; }
  int ChildCount() const { return static_cast<int>(_children.size()); }
  SceneObject& Child(int index) const { return *_children.at(index); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  /// The descendant at a slash-separated path of names ("Panel/Play"), or nullptr.
  SceneObject* Find(std::string_view path) const;
  SceneObject& CreateChild(std::string name);

  /// Adds a component; a behaviour's creation and enable hooks run at once when the object is active.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  void Attach(std::unique_ptr<Component> component);
  template <class T>
  T* GetComponent() const {
    for (auto& component : _components)
      if (auto* found = detail::ComponentAs<T>(component.get()); found && !found->IsDestroyed()) return found;
    return nullptr;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> result;
    for (auto& component : _components)
      if (auto* found = detail::ComponentAs<T>(component.get()); found && !found->IsDestroyed())
        result.push_back(found);
    return result;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> result;
    CollectInChildren<T>(result, includeInactive);
    return result;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (auto* object = this; object; object = object->_parent)
      if (auto* found = object->GetComponent<T>()) return found;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

  /// Disables now and frees at the end of the frame; the object stays readable until then.
  void Destroy();
  /// Disables and frees now, with its children: for an object that nothing up the call stack is still using.
  void DestroyImmediate();
  void DestroyComponent(Component& component);
  bool IsDestroyed() const { return _destroyed; }

  /// Moves a root object into the scene that survives scene loads.
  void KeepAcrossSceneLoads();

 private:
  friend class Scene;
  friend class Application;
  template <class T>
  void CollectInChildren(std::vector<T*>& into, bool includeInactive) const {
    if (includeInactive || ActiveInHierarchy()) CollectBelow(into, includeInactive);
  }
  // Below an object that counts, a child counts when it is active itself, or when inactive ones are wanted too.
  template <class T>
  void CollectBelow(std::vector<T*>& into, bool includeInactive) const {
    for (auto& component : _components)
      if (auto* found = detail::ComponentAs<T>(component.get()); found && !found->IsDestroyed()) into.push_back(found);
    for (auto& child : _children)
      if (includeInactive || child->_activeSelf) child->CollectBelow(into, includeInactive);
  }
  template <class T>
  T* FindBelow(bool includeInactive) const {
    if (auto* found = GetComponent<T>()) return found;
    for (auto& child : _children)
      if (includeInactive || child->_activeSelf)
        if (auto* found = child->FindBelow<T>(includeInactive)) return found;
    return nullptr;
  }
  void UpdateHooks(bool parentActive);
  void MarkDestroyed();
  std::unique_ptr<SceneObject> Detach();

  std::string _name;
  int _layer = 0;
  bool _activeSelf = true;
  bool _destroyed = false;
  Scene* _scene;
  SceneObject* _parent = nullptr;
  Transform _transform{*this};
  std::vector<std::unique_ptr<SceneObject>> _children;
  std::vector<std::unique_ptr<Component>> _components;
};

template <class T>
T* SceneObject::GetComponentInChildren(bool includeInactive) const {
  return includeInactive || ActiveInHierarchy() ? FindBelow<T>(includeInactive) : nullptr;
}

template <class T>
T* Component::GetComponent() const {
  return _owner->GetComponent<T>();
}

}  // namespace Engine
