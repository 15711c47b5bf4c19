// Building templates and copying live objects: the whole tree first, inactive, then every field, then activation.
#include <unordered_map>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Scene.h"

namespace Engine {
namespace {

// "Levels/3" gives "Levels"; a path without a slash gives "".
std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

/// Where a template's paths start: its root object, or for a scene file the scene's root objects.
struct Scope {
  SceneObject* root = nullptr;
  // Points at the vector that InstantiateScene is still filling, so roots added later are found
  // too once fields are read. Used only when `root` is null, and the vector must outlive the
  // scope.
  const std::vector<SceneObject*>* sceneRoots = nullptr;
  std::string folder;  // of the template's file, for relative asset paths

  // In a scene, "Room/Door/Handle" splits into the root name "Room" and the rest "Door/Handle",
  // which is searched below that root. If several roots share the name, the search goes on to the
  // next one when the rest is not found; a path without a slash takes the first root of that name.
  SceneObject* Find(const std::string& path) const {
    if (root) return path.empty() ? root : root->Find(path);
    auto slash = path.find('/');
    auto head = path.substr(0, slash);
    for (auto* top : *sceneRoots) {
      if (top->Name() != head) continue;
      if (slash == std::string::npos) return top;
      if (auto* found = top->Find(std::string_view(path).substr(slash + 1))) return found;
    }
    return nullptr;
  }
};

// Reads the fields of one component against the scope it was written in, so a component from an
// included template finds objects and relative assets from that template's root and folder, not
// from those of the including one.
class TemplateReadContext final : public ReadContext {
 public:
  TemplateReadContext(AssetDatabase& assets, const Scope& scope)
      : ReadContext(assets.Registry()), _assets(assets), _scope(scope) {}
  SceneObject& ResolveObject(const JsonView& value) override {
    auto path = value.String();
    auto* found = _scope.Find(path);
    if (!found) value.Fail("dangling reference: no object at " + value.Text() + " in this template");
    return *found;
  }
  std::shared_ptr<const void> LoadAsset(std::type_index type, const JsonView& value) override {
    return _assets.LoadAsset(type, value, _scope.folder);
  }
  std::filesystem::path ArtFolder() const override { return _assets.Folder() / "art"; }

 private:
  AssetDatabase& _assets;
  Scope _scope;
};

// A component whose fields wait until the tree is complete. `source` points into the template,
// which must therefore stay alive until Fill is done; the shared scope outlives the Build call
// that made it.
struct PendingFill {
  Component* component;
  const TemplateComponent* source;
  std::shared_ptr<Scope> scope;
};

// Works in two passes: Build creates the objects and components, Fill then reads the fields. A
// field may refer to an object that comes later in the tree, so reading it during Build could miss
// its target.
class TemplateBuilder {
 public:
  TemplateBuilder(AssetDatabase& assets) : _assets(assets) {}

  /// Builds `node` into `object`; `rootActive` receives the root's own active flag instead of the object.
  void Build(const TemplateNode& node, SceneObject& object, std::shared_ptr<Scope> scope, bool* rootActive) {
    if (node.include) {
      // The included root is built into this same object, but with a scope of its own. Passing
      // `rootActive` on lets an included active flag hold unless this node sets one below.
      auto included = std::make_shared<Scope>(Scope{&object, nullptr, FolderOf(node.include->Path())});
      Build(node.include->Root(), object, included, rootActive);
    }
    if (node.name) object.SetName(*node.name);
    if (node.layer) object.SetLayer(*node.layer);
    if (node.active) {
      // The root has to stay inactive until the fields are filled and it is placed, so its flag is
      // only recorded here. Objects below it can take theirs at once, since an inactive root keeps
      // them inactive in the hierarchy.
      if (rootActive)
        *rootActive = *node.active;
      else
        object.SetActive(*node.active);
    }
    auto& transform = object.GetTransform();
    if (node.position) transform.SetLocalPosition(*node.position);
    if (node.rotation) transform.SetLocalRotation(*node.rotation);
    if (node.scale) transform.SetLocalScale(*node.scale);
    for (auto& source : node.components) {
      auto component = _assets.Registry().Create(*source.type);
      // Taken before the move below; the component stays at the same address when the object takes
      // it over.
      auto* made = component.get();
      _fills.push_back({made, &source, scope});
      object.Attach(std::move(component));  // the object is inactive: no hook runs yet
      if (source.enabled) made->SetEnabled(*source.enabled);
    }
    // A child without a name starts as "" and may still get one from its include.
    for (auto& child : node.children) Build(child, object.CreateChild(child.name.value_or("")), scope, nullptr);
  }

  void Fill() {
    // Runs in the order of building: an include's components before those the node adds, and an
    // object's before its children's.
    for (auto& fill : _fills) {
      TemplateReadContext context(_assets, *fill.scope);
      // `read` takes a void pointer that TypeBuilder casts back to Component*, so exactly a
      // Component* must be passed, not a pointer to the derived class.
      for (auto& [field, value] : fill.source->fields) field->read(fill.component, value, context);
    }
  }

 private:
  AssetDatabase& _assets;
  std::vector<PendingFill> _fills;
};

/// A new root (or child of `parent`) that stays inactive while it is built.
SceneObject& NewInactiveRoot(Scene& scene, SceneObject* parent, std::string name = "") {
  auto& object = parent ? parent->CreateChild(name) : scene.CreateObject(name);
  object.SetActive(false);
  return object;
}

Scene& SceneFor(SceneObject* parent) { return parent ? parent->GetScene() : Application::Current().ActiveScene(); }

// If `build` throws, the half-built tree is destroyed and the same exception goes on to the
// caller.
template <class Build>
SceneObject& BuildGuarded(SceneObject& root, Build build) {
  try {
    build();
  } catch (...) {
    root.Destroy();  // nothing was activated, so no hook has run
    throw;
  }
  return root;
}

// Copies in two passes like TemplateBuilder: Build records the copy of each live object and
// component, and only then does Fill copy fields, so a reference to a later part of the tree can
// already be mapped.
class TreeCopier final : public CopyContext {
 public:
  explicit TreeCopier(const TypeRegistry& registry) : CopyContext(registry) {}
  Trackable* Map(const Trackable* original) const override {
    auto found = _copies.find(original);
    return found == _copies.end() ? nullptr : found->second;
  }

  void Build(const SceneObject& from, SceneObject& to, bool isRoot) {
    _copies[&from] = &to;
    to.SetName(from.Name());
    to.SetLayer(from.Layer());
    // The root's flag is left to CopyTree, which sets it after filling and placing.
    if (!isRoot) to.SetActive(from.ActiveSelf());
    auto& transform = to.GetTransform();
    transform.SetLocalPosition(from.GetTransform().LocalPosition());
    transform.SetLocalRotation(from.GetTransform().LocalRotation());
    transform.SetLocalScale(from.GetTransform().LocalScale());
    for (auto& original : from.Components()) {
      // Destroyed components get no entry in _copies, so Map answers nullptr for references to
      // them.
      if (original->IsDestroyed()) continue;
      auto* type = Registry().TypeOf(*original);
      // An unregistered type has no known fields to copy, so the whole copy is given up rather
      // than made without that component.
      if (!type || !type->createComponent)
        throw std::logic_error("cannot copy \"" + from.Name() + "\": a component of type " + typeid(*original).name() +
                               " is not registered");
      auto copy = Registry().Create(*type);
      copy->SetTypeName(original->TypeName());
      auto* made = copy.get();
      _copies[original.get()] = made;
      _fills.push_back({original.get(), made, type});
      to.Attach(std::move(copy));
      // Only behaviours carry an enabled flag; other components are left as created.
      if (auto* behaviour = dynamic_cast<const Behaviour*>(original.get()))
        dynamic_cast<Behaviour&>(*made).SetEnabled(behaviour->Enabled());
    }
    for (auto& child : from.Children())
      if (!child->IsDestroyed()) Build(*child, to.CreateChild(child->Name()), false);
  }

  void Fill() {
    for (auto& fill : _fills)
      for (auto* field : Registry().Fields(*fill.type))
        field->copy(static_cast<Component*>(fill.copy), static_cast<const Component*>(fill.original), *this);
  }

 private:
  struct PendingCopy {
    const Component* original;
    Component* copy;
    const TypeInfo* type;
  };
  std::unordered_map<const Trackable*, Trackable*> _copies;
  std::vector<PendingCopy> _fills;
};

// Sets the world placement, so the object must already be under its parent. The scale stays as
// built.
void Place(SceneObject& object, Vector3 position, Quaternion rotation) {
  object.GetTransform().SetPosition(position);
  object.GetTransform().SetRotation(rotation);
}

/// Builds a copy of the template under a new root that stays inactive until `place` has run, then activates it as
/// the template says.
template <class Placement>
SceneObject& BuildInstance(AssetDatabase& assets, const Template& asset, SceneObject* parent, Placement place) {
  auto& root = NewInactiveRoot(SceneFor(parent), parent, asset.Name());
  // Holds when neither the template nor its includes give the root an active flag.
  bool active = true;
  BuildGuarded(root, [&] {
    TemplateBuilder builder(assets);
    builder.Build(asset.Root(), root, std::make_shared<Scope>(Scope{&root, nullptr, FolderOf(asset.Path())}), &active);
    builder.Fill();
  });
  // Runs after the build, so the given placement replaces the one from the template.
  place(root);
  root.SetActive(active);
  return root;
}

/// Copies a live tree under a new root that stays inactive until `place` has run, then takes the original's active
/// flag.
template <class Placement>
SceneObject& CopyTree(const TypeRegistry& registry, const SceneObject& original, SceneObject* parent, Placement place) {
  auto& root = NewInactiveRoot(SceneFor(parent), parent);
  BuildGuarded(root, [&] {
    TreeCopier copier(registry);
    copier.Build(original, root, true);
    copier.Fill();
  });
  place(root);
  root.SetActive(original.ActiveSelf());
  return root;
}

}  // namespace

SceneObject& AssetDatabase::Instantiate(const Template& asset, SceneObject* parent) {
  return BuildInstance(*this, asset, parent, [](SceneObject&) {});
}

SceneObject& AssetDatabase::Instantiate(const Template& asset, Vector3 position, Quaternion rotation,
                                        SceneObject* parent) {
  return BuildInstance(*this, asset, parent, [&](SceneObject& root) { Place(root, position, rotation); });
}

// Builds the roots inactive and fills their fields together at the end, so a field under the first
// root can refer to an object under the last. Only then are they activated, in file order.
void AssetDatabase::InstantiateScene(const Template& asset, Scene& scene) {
  auto& top = asset.Root();
  // The file's top object is never created itself, so an include or components on it would have
  // nowhere to go.
  if (top.include || !top.components.empty())
    throw AssetError(asset.File() + ": /: a scene file holds only \"children\", its root objects");
  std::vector<SceneObject*> roots;
  std::vector<bool> active;
  try {
    auto scope = std::make_shared<Scope>(Scope{nullptr, &roots, FolderOf(asset.Path())});
    TemplateBuilder builder(*this);
    for (auto& child : top.children) {
      // Stored before Build runs, so the handler below also destroys a root whose building failed
      // halfway.
      roots.push_back(&NewInactiveRoot(scene, nullptr));
      bool rootActive = true;
      builder.Build(child, *roots.back(), scope, &rootActive);
      // One flag per finished root keeps the indices of `active` and `roots` in step for the
      // activation loop.
      active.push_back(rootActive);
    }
    builder.Fill();
  } catch (...) {
    for (auto* root : roots) root->Destroy();
    throw;
  }
  for (std::size_t i = 0; i < roots.size(); ++i) roots[i]->SetActive(active[i]);
}

// The copy keeps the original's local placement, so under another parent it may stand elsewhere in
// the world.
SceneObject& AssetDatabase::Copy(const SceneObject& original, SceneObject* parent) {
  return CopyTree(_registry, original, parent, [](SceneObject&) {});
}

SceneObject& AssetDatabase::Copy(const SceneObject& original, Vector3 position, Quaternion rotation,
                                 SceneObject* parent) {
  return CopyTree(_registry, original, parent, [&](SceneObject& root) { Place(root, position, rotation); });
}

}  // namespace Engine
