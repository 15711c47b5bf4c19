#pragma once
// Position, rotation and scale of a scene object relative to its parent. World values are composed through the
// parents on every read; the scenes here are small and shallow, and nothing caches what a reparent could stale.
#include "engine/core/Math.h"

namespace Engine {

class SceneObject;

class Transform {
 public:
  explicit Transform(SceneObject& owner) : _owner(owner) {}

  Vector3 LocalPosition() const { return _localPosition; }
  void SetLocalPosition(Vector3 position) { _localPosition = position; }
  Quaternion LocalRotation() const { return _localRotation; }
  void SetLocalRotation(Quaternion rotation) { _localRotation = rotation; }
  Vector3 LocalScale() const { return _localScale; }
  void SetLocalScale(Vector3 scale) { _localScale = scale; }
  /// Euler angles in degrees, applied z, x, y as the editor shows them.
  Vector3 LocalEulerAngles() const;
  void SetLocalEulerAngles(Vector3 degrees);

  Vector3 Position() const;
  void SetPosition(Vector3 position);
  Quaternion Rotation() const;
  void SetRotation(Quaternion rotation);
  Vector3 LossyScale() const;

  Matrix4 LocalToWorld() const;
  Matrix4 WorldToLocal() const { return glm::inverse(LocalToWorld()); }
  Vector3 TransformPoint(Vector3 local) const { return Vector3(LocalToWorld() * Vector4(local, 1)); }
  Vector3 InverseTransformPoint(Vector3 world) const { return Vector3(WorldToLocal() * Vector4(world, 1)); }
  /// Turns the object by `degrees` about `axis`, both in its own space.
  void Rotate(Vector3 axis, float degrees);

  SceneObject& Owner() const { return _owner; }

 private:
  SceneObject& _owner;
  Vector3 _localPosition{0, 0, 0};
  Quaternion _localRotation{1, 0, 0, 0};
  Vector3 _localScale{1, 1, 1};
};

}  // namespace Engine
