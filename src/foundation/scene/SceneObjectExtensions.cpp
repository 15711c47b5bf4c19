#include "foundation/scene/SceneObjectExtensions.h"

#include "foundation/logging/ZelmoraLog.h"

void SceneObjectExtensions::InitializeParent(Engine::SceneObject& object, Engine::SceneObject& parent) {
  object.SetParent(&parent);
  auto& transform = object.GetTransform();
  transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  transform.SetLocalPosition(glm::vec3(0));
  transform.SetLocalScale(glm::vec3(1));
}

void SceneObjectExtensions::GetChildren(Engine::SceneObject* object,
                                        const std::function<bool(Engine::SceneObject&)>& predicate,
                                        const std::function<void(Engine::SceneObject&)>& action) {
  if (!object) return;
  for (int i = object->ChildCount() - 1; i >= 0; --i) {
    if (i >= object->ChildCount()) continue;
    auto& child = object->Child(i);
    if (!child.IsDestroyed() && (!predicate || predicate(child))) action(child);
  }
}

void SceneObjectExtensions::RemoveAllChildren(Engine::SceneObject& object,
                                              const std::function<bool(Engine::SceneObject&)>& predicate) {
  GetChildren(&object, predicate, [](Engine::SceneObject& child) { child.Destroy(); });
}

Engine::SceneObject& SceneObjectExtensions::CreateEmptyChild(Engine::SceneObject& parent, std::string name) {
  auto& child = parent.CreateChild(std::move(name));
  child.GetTransform().SetLocalPosition(glm::vec3(0));
  child.GetTransform().SetLocalScale(glm::vec3(1));
  return child;
}

std::string SceneObjectExtensions::GetFullHierarchyName(const Engine::SceneObject* object,
                                                        const std::string& separator) {
  if (!object) {
    Zelmora::Utils::ZelmoraLog::LogError("Target transrom is null");
    return {};
  }
  std::string name = object->Name();
  for (auto* parent = object->Parent(); parent; parent = parent->Parent()) name = parent->Name() + separator + name;
  return name;
}
