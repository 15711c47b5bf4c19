#pragma once
#include <stdexcept>
#include <string>

#include "engine/core/Ref.h"

namespace Engine {

class SceneObject;
class Transform;

/// Something attached to a scene object. Plain components hold data (a collider, a sprite); behaviours add hooks.
class Component : public Trackable {
 public:
  ~Component() override = default;
  SceneObject& Owner() const { return *_owner; }
  /// False while the component is being built, before it is attached to an object.
  bool HasOwner() const { return _owner != nullptr; }
  Transform& GetTransform() const;
  const std::string& Name() const;
  /// Short type name for logs and templates; the type registry fills it when it creates the component.
  const std::string& TypeName() const { return _typeName; }
  void SetTypeName(std::string name) { _typeName = std::move(name); }
  template <class T>
  T* GetComponent() const;
  bool IsDestroyed() const { return _destroyed; }
  /// Components that can be switched off without being removed (behaviours, renderers, lights, cameras, masks) say
  /// so here; "enabled" in a template calls it, and a component without that switch refuses it.
  virtual bool HasEnabledSwitch() const { return false; }
  virtual void SetEnabled(bool) { throw std::logic_error(_typeName + " cannot be switched off"); }

 private:
  friend class SceneObject;
  SceneObject* _owner = nullptr;
  std::string _typeName;
  bool _destroyed = false;
};

}  // namespace Engine
