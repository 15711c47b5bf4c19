/*
 * Builds world values by recursing through the owner's parents until an object has none. The world
 * setters work the other way: they convert into the parent's space and store only local values.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"

namespace Engine {

Vector3 Transform::LocalEulerAngles() const { return glm::degrees(glm::eulerAngles(_localRotation)); }

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  Vector3 r = glm::radians(degrees);
  // The rightmost quaternion acts first, so reordering the factors changes the result.
  _localRotation = glm::angleAxis(r.y, Vector3(0, 1, 0)) * glm::angleAxis(r.x, Vector3(1, 0, 0)) *
                   glm::angleAxis(r.z, Vector3(0, 0, 1));
}

Matrix4 Transform::LocalToWorld() const {
  // Scale, then rotation, then translation: with scale 2 and position (3, 0, 0), local (1, 0, 0)
  // lands on (5, 0, 0).
  Matrix4 local =
      glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) * glm::scale(Matrix4(1), _localScale);
  if (auto* parent = _owner.Parent()) return parent->GetTransform().LocalToWorld() * local;
  return local;
}

Vector3 Transform::Position() const {
  if (auto* parent = _owner.Parent()) return parent->GetTransform().TransformPoint(_localPosition);
  return _localPosition;
}

void Transform::SetPosition(Vector3 position) {
  auto* parent = _owner.Parent();
  _localPosition = parent ? parent->GetTransform().InverseTransformPoint(position) : position;
}

Quaternion Transform::Rotation() const {
  if (auto* parent = _owner.Parent()) return parent->GetTransform().Rotation() * _localRotation;
  return _localRotation;
}

void Transform::SetRotation(Quaternion rotation) {
  auto* parent = _owner.Parent();
  // Undoes the parent's turn first: under a parent at 90 degrees, a world 120 about the same axis
  // stores 30.
  _localRotation = parent ? glm::inverse(parent->GetTransform().Rotation()) * rotation : rotation;
}

Vector3 Transform::LossyScale() const {
  // Multiplied per component, ignoring rotations between the levels.
  if (auto* parent = _owner.Parent()) return parent->GetTransform().LossyScale() * _localScale;
  return _localScale;
}

void Transform::Rotate(Vector3 axis, float degrees) {
  _localRotation = _localRotation * glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
}

}  // namespace Engine
