/*
 * Copies objects under a parent, walks or removes children, and strips copied materials from
 * renderers. Both InstantiateInParent overloads make the copy, activate it and reset its transform
 * through InitializeParent before they look at rectangles. RemoveAllChildren is built on
 * GetChildren, and DestroyWithMaterials on ClearMaterials, where the name of a material alone
 * decides whether it counts as a copy.
 */
#include "foundation/scene/SceneObjectExtensions.h"

#include <typeinfo>

#include "engine/assets/AssetDatabase.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "foundation/logging/ZelmoraLog.h"

namespace {

Engine::RectTransform& RectOf(const Engine::SceneObject& object) {
  auto* rect = object.GetComponent<Engine::RectTransform>();
  if (!rect) throw std::bad_cast();
  return *rect;
}

void DropCopies(Engine::MeshRenderer& renderer) {
  std::vector<Engine::Material> kept;
  for (auto& material : renderer.Materials())
    if (!SceneObjectExtensions::checkMaterialIsCloneOrInstance(&material)) kept.push_back(material);
  // Dropping is the only change made to the list, so equal sizes mean there was no copy and the
  // renderer is left untouched.
  if (kept.size() != renderer.Materials().size()) renderer.SetMaterials(std::move(kept));
}

}  // namespace

Engine::SceneObject& SceneObjectExtensions::InstantiateInParent(const Engine::SceneObject& original,
                                                                Engine::SceneObject& parent, bool saveOffests) {
  auto& copy = Engine::AssetDatabase::Current().Copy(original, &parent);
  copy.SetActive(true);
  InitializeParent(copy, parent);
  // RectOf throws if either object has no rectangle; by then the copy is already active under the
  // parent and stays there.
  if (saveOffests) {
    auto& from = RectOf(original);
    auto& to = RectOf(copy);
    to.SetOffsetMin(from.OffsetMin());
    to.SetOffsetMax(from.OffsetMax());
  }
  return copy;
}

Engine::SceneObject& SceneObjectExtensions::InstantiateInParent(const Engine::Template& original,
                                                                Engine::SceneObject& parent, bool saveOffests) {
  auto& copy = Engine::AssetDatabase::Current().Instantiate(original, &parent);
  copy.SetActive(true);
  InitializeParent(copy, parent);
  // A copy of a template already holds the template's offsets; only the cast remains to check.
  if (saveOffests) RectOf(copy);
  return copy;
}

void SceneObjectExtensions::InitializeParent(Engine::SceneObject& object, Engine::SceneObject& parent) {
  // The parent comes first, so that the local values written next are relative to it and replace
  // whatever the move left in them.
  object.SetParent(&parent);
  auto& transform = object.GetTransform();
  // The constructor of glm::quat takes w first, so this is the identity.
  transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
  transform.SetLocalPosition(glm::vec3(0));
  transform.SetLocalScale(glm::vec3(1));
}

void SceneObjectExtensions::GetChildren(Engine::SceneObject* object,
                                        const std::function<bool(Engine::SceneObject&)>& predicate,
                                        const std::function<void(Engine::SceneObject&)>& action) {
  if (!object) return;
  for (int i = object->ChildCount() - 1; i >= 0; --i) {
    // The action may remove more than the child it was given. If there were 5 children and the
    // call for index 4 leaves 2, indexes 3 and 2 are skipped and the walk goes on at 1.
    if (i >= object->ChildCount()) continue;
    auto& child = object->Child(i);
    // An empty predicate accepts every child, but one that is destroyed and still attached is
    // passed over.
    if (!child.IsDestroyed() && (!predicate || predicate(child))) action(child);
  }
}

void SceneObjectExtensions::RemoveAllChildren(Engine::SceneObject& object,
                                              const std::function<bool(Engine::SceneObject&)>& predicate) {
  // Detached first, so that the object has none of them straight away, though they are freed at the end of the frame.
  GetChildren(&object, predicate, [](Engine::SceneObject& child) {
    child.SetParent(nullptr);
    child.Destroy();
  });
}

Engine::RectTransform* SceneObjectExtensions::RectTransform(const Engine::SceneObject& object) {
  return object.GetComponent<Engine::RectTransform>();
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
  // Each ancestor is put in front: for C under B under A and the separator ".", the name grows
  // from "C" to "B.C" to "A.B.C".
  for (auto* parent = object->Parent(); parent; parent = parent->Parent()) name = parent->Name() + separator + name;
  return name;
}

void SceneObjectExtensions::DestroyWithMaterials(Engine::SceneObject& obj) {
  // Must precede the destruction, while the renderers can still be reached through the object.
  ClearMaterials(obj);
  obj.Destroy();
}

void SceneObjectExtensions::ClearMaterials(Engine::SceneObject& obj) {
  // Handled apart from the walk below, so the object's own renderer is covered even when the
  // object is inactive. Meeting it twice changes nothing, as the second pass finds no copies left.
  if (auto* own = obj.GetComponent<Engine::MeshRenderer>()) DropCopies(*own);
  for (auto* renderer : obj.GetComponentsInChildren<Engine::MeshRenderer>()) DropCopies(*renderer);
}

bool SceneObjectExtensions::checkMaterialIsCloneOrInstance(const Engine::Material* mat) {
  if (!mat) return false;
  auto& name = mat->Name();
  // The marker may stand anywhere in the name, and case counts: "Rock (Instance) 2" is a copy,
  // "Rock (instance)" is not.
  return name.find("(Clone)") != std::string::npos || name.find("(Instance)") != std::string::npos;
}
