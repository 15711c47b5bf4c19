/*
 * Keeps the object tree and runs behaviour hooks as objects are activated, moved, given components
 * or destroyed. Activity changes flow down through UpdateHooks, while destruction marks the whole
 * subtree first and leaves the freeing to the application. Per-behaviour flags record which hooks
 * have run, so that nested changes made by a hook do not repeat them.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

// An exception from a hook is logged under the hook's name and goes no further, so the remaining
// behaviours still get theirs.
template <class Hook>
void RunHook(Behaviour& behaviour, const char* name, Hook hook) {
  try {
    hook(behaviour);
  } catch (...) {
    Logger::CurrentException(name);
  }
}

}  // namespace

SceneObject::SceneObject(std::string name, Scene& scene) : _name(std::move(name)), _scene(&scene) {
  // The check lets objects be built without an application; the destructor takes the same count
  // back.
  if (Application::Exists()) Application::Current().CountObject(1);
}

SceneObject::~SceneObject() {
  // Children and components go first, deepest first, so that nothing below sees a half-freed parent.
  _children.clear();
  _components.clear();
  if (Application::Exists()) Application::Current().CountObject(-1);
}

bool SceneObject::ActiveInHierarchy() const {
  for (auto* object = this; object; object = object->_parent)
    if (!object->_activeSelf) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  _activeSelf = active;
  // Passes only the parent's state, since UpdateHooks combines it with this object's own flag.
  UpdateHooks(!_parent || _parent->ActiveInHierarchy());
}

// Brings each behaviour in line with the object's effective state, then does the same for the
// children. Hooks run only where the wanted state differs from _hooksEnabled, so repeated calls
// are harmless to behaviours already up to date.
void SceneObject::UpdateHooks(bool parentActive) {
  bool active = parentActive && _activeSelf && !_destroyed;
  // Components may be added by hooks; walk by index.
  for (std::size_t i = 0; i < _components.size(); ++i) {
    auto* behaviour = dynamic_cast<Behaviour*>(_components[i].get());
    if (!behaviour || behaviour->IsDestroyed()) continue;
    if (active && !behaviour->_created) {
      // Set before the hook runs, so that a nested update from inside it cannot create the
      // behaviour twice. A behaviour attached to an inactive object gets here on its first
      // activation.
      behaviour->_created = true;
      RunHook(*behaviour, "WhenCreated", [](Behaviour& b) { b.WhenCreated(); });
      // The nested SetActive has already updated the rest, and `active` is now out of date.
      if (!ActiveInHierarchy()) return;  // the creation hook deactivated it
    }
    bool run = active && behaviour->_enabled;
    if (run == behaviour->_hooksEnabled) continue;
    behaviour->_hooksEnabled = run;
    if (run) {
      if (!behaviour->_started) Application::Current().QueueStart(*behaviour);
      RunHook(*behaviour, "WhenEnabled", [](Behaviour& b) { b.WhenEnabled(); });
    } else {
      behaviour->StopAllRoutines();
      RunHook(*behaviour, "WhenDisabled", [](Behaviour& b) { b.WhenDisabled(); });
    }
  }
  // A child of an inactive object receives false, whatever its own flag says.
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->UpdateHooks(active);
}

// Under the same parent this only reorders. Otherwise ownership moves from the old sibling list to
// the new one, and hooks run only if the effective activity changed.
void SceneObject::SetParent(SceneObject* parent, bool keepWorldPosition) {
  if (parent == _parent && parent) {
    SetAsLastSibling();
    return;
  }
  // Checked before anything is detached, so a refused move leaves the tree as it was.
  for (auto* up = parent; up; up = up->_parent)
    if (up == this) throw std::invalid_argument("an object cannot be its own ancestor");
  Vector3 position = _transform.Position();
  Quaternion rotation = _transform.Rotation();
  bool wasActive = ActiveInHierarchy();
  // Detach finds the old list through _parent and _scene, so both must change only afterwards.
  auto self = Detach();
  _parent = parent;
  if (parent) {
    _scene = parent->_scene;
    parent->_children.push_back(std::move(self));
  } else {
    _scene->_roots.push_back(std::move(self));
  }
  // Position and rotation are restored, not scale.
  if (keepWorldPosition) {
    _transform.SetPosition(position);
    _transform.SetRotation(rotation);
  }
  if (wasActive != ActiveInHierarchy()) UpdateHooks(!_parent || _parent->ActiveInHierarchy());
}

// Hands over ownership: the caller must put the result into a list again, or the object is freed
// when the pointer goes out of scope.
std::unique_ptr<SceneObject> SceneObject::Detach() {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  auto found = std::find_if(siblings.begin(), siblings.end(), [this](auto& child) { return child.get() == this; });
  auto self = std::move(*found);
  siblings.erase(found);
  return self;
}

int SceneObject::SiblingIndex() const {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  for (std::size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return -1;
}

void SceneObject::SetSiblingIndex(int index) {
  auto& siblings = _parent ? _parent->_children : _scene->_roots;
  auto self = Detach();
  // The size is taken after removal. Among three siblings it is 2, so SetAsLastSibling's 1 << 30
  // becomes 2, the end; negative indexes become 0.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, std::move(self));
}

// Matches direct children one path step at a time: "Panel/Play" looks for "Panel" here, then
// "Play" below it. If several children are called "Panel", each is tried until one contains the
// rest.
SceneObject* SceneObject::Find(std::string_view path) const {
  auto slash = path.find('/');
  auto head = path.substr(0, slash);
  for (auto& child : _children) {
    if (child->_name != head) continue;
    if (slash == std::string_view::npos) return child.get();
    if (auto* found = child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

SceneObject& SceneObject::CreateChild(std::string name) {
  auto child = std::make_unique<SceneObject>(std::move(name), *_scene);
  child->_parent = this;
  auto& result = *child;
  _children.push_back(std::move(child));
  return result;
}

// Takes ownership and sets the owner before any hook can ask for it. On an inactive object the
// hooks wait for UpdateHooks.
void SceneObject::Attach(std::unique_ptr<Component> component) {
  component->_owner = this;
  auto* behaviour = dynamic_cast<Behaviour*>(component.get());
  _components.push_back(std::move(component));
  if (!behaviour) return;
  Application::Current().RegisterBehaviour(*behaviour);
  if (ActiveInHierarchy() && !_destroyed) {
    behaviour->_created = true;
    RunHook(*behaviour, "WhenCreated", [](Behaviour& b) { b.WhenCreated(); });
    // Tested again because WhenCreated may have changed things. If it switched the object off and
    // on, UpdateHooks has already enabled the behaviour, and _hooksEnabled prevents a second
    // WhenEnabled.
    if (behaviour->_enabled && ActiveInHierarchy() && !behaviour->IsDestroyed() && !behaviour->_hooksEnabled) {
      behaviour->_hooksEnabled = true;
      Application::Current().QueueStart(*behaviour);
      RunHook(*behaviour, "WhenEnabled", [](Behaviour& b) { b.WhenEnabled(); });
    }
  }
}

// Marks the subtree without freeing it. Pending calls are cancelled even on disabled behaviours,
// but WhenDisabled runs only where the hooks were enabled. _activeSelf stays untouched, so
// children still count as active and get their own WhenDisabled.
void SceneObject::MarkDestroyed() {
  if (_destroyed) return;
  bool wasActive = ActiveInHierarchy();
  _destroyed = true;
  for (auto& component : _components) {
    auto* behaviour = dynamic_cast<Behaviour*>(component.get());
    if (!behaviour) continue;
    behaviour->CancelAllCalls();
    if (wasActive && behaviour->_hooksEnabled) {
      behaviour->_hooksEnabled = false;
      behaviour->StopAllRoutines();
      RunHook(*behaviour, "WhenDisabled", [](Behaviour& b) { b.WhenDisabled(); });
    }
  }
  for (std::size_t i = 0; i < _children.size(); ++i) _children[i]->MarkDestroyed();
}

void SceneObject::Destroy() {
  if (_destroyed) return;
  MarkDestroyed();
  Application::Current().QueueDestroy(*this);
}

// Unlike Destroy, this reaches the application even if the object is already marked. Do not use
// the object afterwards.
void SceneObject::DestroyImmediate() {
  MarkDestroyed();
  Application::Current().FreeNow(*this);
}

void SceneObject::DestroyComponent(Component& component) {
  if (component._destroyed) return;
  if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
    behaviour->CancelAllCalls();
    if (behaviour->_hooksEnabled) {
      behaviour->_hooksEnabled = false;
      behaviour->StopAllRoutines();
      RunHook(*behaviour, "WhenDisabled", [](Behaviour& b) { b.WhenDisabled(); });
    }
  }
  // Set after the hook, so GetComponent still finds the component while WhenDisabled runs.
  component._destroyed = true;
  Application::Current().QueueDestroy(component);
}

void SceneObject::KeepAcrossSceneLoads() {
  if (_parent) throw std::logic_error("only a root object can be kept across scene loads: " + _name);
  auto& persistent = Application::Current().PersistentScene();
  if (_scene == &persistent) return;
  // Must come before _scene changes, because a root is looked up in its current scene's list.
  auto self = Detach();
  _scene = &persistent;
  persistent._roots.push_back(std::move(self));
  // Descendants name their scene through their parent chain, but keep it exact for Find.
  std::vector<SceneObject*> stack{this};
  while (!stack.empty()) {
    auto* object = stack.back();
    stack.pop_back();
    object->_scene = &persistent;
    for (auto& child : object->_children) stack.push_back(child.get());
  }
}

Transform& Component::GetTransform() const { return _owner->GetTransform(); }
const std::string& Component::Name() const { return _owner->Name(); }

}  // namespace Engine
