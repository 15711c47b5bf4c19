/*
 * Creates root objects and searches the scene's trees by name, depth first: a parent before its
 * children, one root's whole tree before the next.
 */
#include "engine/core/Scene.h"

namespace Engine {

SceneObject& Scene::CreateObject(std::string name) {
  // The vector holds pointers, so the returned reference survives its growth.
  _roots.push_back(std::make_unique<SceneObject>(std::move(name), *this));
  return *_roots.back();
}

namespace {
SceneObject* FindBelow(SceneObject& object, std::string_view name) {
  if (object.Name() == name) return &object;
  for (auto& child : object.Children())
    if (auto* found = FindBelow(*child, name)) return found;
  return nullptr;
}
}  // namespace

SceneObject* Scene::Find(std::string_view name) const {
  for (auto& root : _roots)
    if (auto* found = FindBelow(*root, name)) return found;
  return nullptr;
}

}  // namespace Engine
