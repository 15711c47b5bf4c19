/*
 * Loads templates and config assets from JSON files under one folder and caches them, templates by
 * path and configs by type and path, so repeated loads share one object. Names pass CheckedPath or
 * ResolvePath before a file is opened; then ReadNode builds a template's tree, or LoadConfig fills
 * a registered plain type field by field. Both can load further assets on the way, so each keeps
 * track of what is in progress to catch cycles. An asset enters its cache only once it has been
 * read in full, so a failed load is tried afresh the next time.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>

#include "engine/assets/AssetError.h"
#include "engine/assets/FieldCodec.h"
#include "engine/assets/JsonDocument.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Application.h"

namespace Engine {
namespace {

// "popups/shop/Main" gives "popups/shop"; a path without a slash gives an empty folder.
std::string FolderOf(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash);
}

/// Reads a config asset's fields: other assets may be named, scene objects may not.
class ConfigReadContext final : public ReadContext {
 public:
  // `folder` is the folder of the config being read, so the assets it names can be given relative
  // to it.
  ConfigReadContext(AssetDatabase& assets, std::string folder)
      : ReadContext(assets.Registry()), _assets(assets), _folder(std::move(folder)) {}
  std::shared_ptr<const void> LoadAsset(std::type_index type, const JsonView& value) override {
    return _assets.LoadAsset(type, value, _folder);
  }
  std::filesystem::path ArtFolder() const override { return _assets.Folder() / "art"; }

 private:
  AssetDatabase& _assets;
  std::string _folder;
};

// ReadNode refuses any other key. Its error message spells out the same list, so a new key has to
// be added in both places.
constexpr const char* NodeKeys[] = {"name",  "layer",   "active",     "position", "rotation",
                                    "scale", "include", "components", "children"};

}  // namespace

// Takes the first name found going from the root down the chain of includes, and otherwise the
// last part of the path. Without a slash, rfind returns npos, and npos + 1 wraps to 0, which gives
// the whole path.
std::string Template::Name() const {
  for (auto* node = &_root;;) {
    if (node->name) return *node->name;
    if (!node->include) break;
    node = &node->include->Root();
  }
  return _path.substr(_path.rfind('/') + 1);
}

AssetDatabase::AssetDatabase()
    : AssetDatabase(TypeRegistry::Current(), Application::Current().Settings().assetFolder) {}

AssetDatabase::AssetDatabase(const TypeRegistry& registry, std::filesystem::path folder)
    : _registry(registry), _folder(std::move(folder)) {}

AssetDatabase::~AssetDatabase() { *_alive = false; }

AssetDatabase& AssetDatabase::Current() { return Application::Current().Static<AssetDatabase>(); }

// The template is loaded when the scene is looked up, so a broken scene file throws before there
// is a builder. The builder shares ownership of the template but holds a plain `this`, so the
// database must outlive its use as the scene source.
void AssetDatabase::UseForScenes(Application& application) {
  application.SetSceneSource([this](const std::string& name) -> Application::SceneBuilder {
    auto scene = LoadTemplate("scenes/" + name);
    return [this, scene](Scene& into) { InstantiateScene(*scene, into); };
  });
}

std::string AssetDatabase::CheckedPath(std::string_view path) const {
  std::string text(path);
  bool unsafe = text.empty() || text.front() == '/' || text.find('\\') != std::string::npos;
  // The `<=` gives a trailing slash one last, empty part: for "a/" the second pass starts at 2,
  // the size of the text, and is refused. Doubled slashes fail in the same way.
  for (std::size_t start = 0; !unsafe && start <= text.size();) {
    auto end = std::min(text.find('/', start), text.size());
    auto part = text.substr(start, end - start);
    unsafe = part.empty() || part == "." || part == "..";
    start = end + 1;
  }
  if (unsafe) throw AssetError("\"" + text + "\" is not a path inside the asset folder");
  return text;
}

// Tries the path from the asset folder first and then from `fromFolder`, so the first wins when
// both exist: "Bolt" named in "levels" means Bolt.json before levels/Bolt.json. The result is
// always a path from the asset folder, which is what the caches use as key.
std::string AssetDatabase::ResolvePath(const JsonView& value, const std::string& fromFolder) const {
  auto text = value.String();
  std::string path;
  try {
    path = CheckedPath(text);
  } catch (const AssetError& error) {
    value.Fail(error.what());
  }
  // A name the file system cannot even look up (too long, say) is no asset either; the error names the place.
  std::error_code unreadable;
  if (std::filesystem::is_regular_file(_folder / (path + ".json"), unreadable)) return path;
  if (!fromFolder.empty() &&
      std::filesystem::is_regular_file(_folder / (fromFolder + "/" + path + ".json"), unreadable))
    return fromFolder + "/" + path;
  value.Fail("no asset " + value.Text() + " (" + DisplayName(path) + " does not exist)");
}

std::shared_ptr<const Template> AssetDatabase::LoadTemplate(std::string_view path) {
  // The lookup may come before CheckedPath, because only paths that have passed a check are ever
  // stored as keys.
  if (auto found = _templates.find(path); found != _templates.end()) return found->second;
  std::vector<std::string> loading;
  return LoadTemplateChecked(CheckedPath(path), loading);
}

std::shared_ptr<const Template> AssetDatabase::LoadTemplateChecked(const std::string& path,
                                                                   std::vector<std::string>& loading) {
  if (auto found = _templates.find(path); found != _templates.end()) return found->second;
  auto display = DisplayName(path);
  auto document = JsonDocument::Read(_folder / (path + ".json"), display);
  auto json = document->View();
  if (!json.IsObject()) json.Expected("a template object");
  // The stack of templates being read, outermost first. An exception skips the pop, but the list
  // belongs to the one LoadTemplate call and goes with it.
  loading.push_back(path);
  auto root = ReadNode(json, FolderOf(path), loading);
  loading.pop_back();
  auto asset = std::make_shared<const Template>(path, display, std::move(root));
  _templates[path] = asset;
  return asset;
}

TemplateNode AssetDatabase::ReadNode(const JsonView& json, const std::string& folder,
                                     std::vector<std::string>& loading) {
  if (!json.IsObject()) json.Expected("an object");
  for (auto& key : json.Keys())
    if (std::find(std::begin(NodeKeys), std::end(NodeKeys), key) == std::end(NodeKeys))
      json.Member(key).Fail(
          "unknown key of an object (expected one of name, layer, active, position, rotation, "
          "scale, include, components, children)");
  TemplateNode node;
  if (auto include = json.Find("include")) {
    auto path = ResolvePath(*include, folder);
    // This must come before the load: an unfinished template is not in the cache yet, so a cycle
    // would recurse without end. If A includes B and B includes A, the message shows "A -> B ->
    // A".
    if (std::find(loading.begin(), loading.end(), path) != loading.end()) {
      std::string chain;
      for (auto& step : loading) chain += step + " -> ";
      include->Fail("the template includes itself: " + chain + path);
    }
    node.include = LoadTemplateChecked(path, loading);
  }
  if (auto name = json.Find("name")) {
    node.name = name->String();
  } else if (!node.include && !json.Pointer().empty()) {
    json.Fail("missing \"name\"");
  }
  if (auto layer = json.Find("layer")) {
    if (layer->IsString()) {
      auto* number = _registry.FindLayer(layer->String());
      if (!number) layer->Fail("unknown layer " + layer->Text());
      node.layer = *number;
    } else {
      node.layer = static_cast<int>(ReadInteger(*layer, 0, 31));
    }
  }
  if (auto active = json.Find("active")) node.active = active->Bool();
  // The optional is filled only when the key is there, so a value left out stays distinct from a
  // written default.
  if (auto position = json.Find("position")) ReadLeaf(node.position.emplace(), *position);
  if (auto rotation = json.Find("rotation")) ReadLeaf(node.rotation.emplace(), *rotation);
  if (auto scale = json.Find("scale")) ReadLeaf(node.scale.emplace(), *scale);
  if (auto components = json.Find("components"))
    for (std::size_t i = 0, n = components->Size(); i < n; ++i)
      node.components.push_back(ReadComponent(components->At(i)));
  if (auto children = json.Find("children"))
    for (std::size_t i = 0, n = children->Size(); i < n; ++i)
      node.children.push_back(ReadNode(children->At(i), folder, loading));
  return node;
}

// Checks the type and the names of the fields. The field values are stored with their field and
// not read here, unlike in LoadConfig, so a value of the wrong kind does not fail at `field->read`
// in this method.
TemplateComponent AssetDatabase::ReadComponent(const JsonView& json) {
  if (!json.IsObject()) json.Expected("a component object");
  auto typeName = json.Member("type");
  const TypeInfo* type = nullptr;
  // A logic_error from the lookup knows no place in the file, so it is turned into a failure at
  // the type name.
  try {
    type = _registry.Find(typeName.String());
  } catch (const std::logic_error& ambiguous) {
    typeName.Fail(ambiguous.what());
  }
  if (!type) typeName.Fail("unknown type " + typeName.Text());
  if (!type->createComponent) typeName.Fail(type->fullName + " is not a component that can be created");
  TemplateComponent component;
  component.type = type;
  for (auto& key : json.Keys()) {
    if (key == "type") continue;
    auto value = json.Member(key);
    if (key == "enabled") {
      // Makes a throwaway component just to ask it, so component constructors must work without a
      // scene object.
      if (!type->createComponent()->HasEnabledSwitch()) value.Fail(type->shortName + " cannot be switched off");
      component.enabled = value.Bool();
      continue;
    }
    auto* field = _registry.FindField(*type, key);
    if (!field) value.Fail("unknown field of " + type->shortName);
    component.fields.emplace_back(field, value);
  }
  return component;
}

std::shared_ptr<const void> AssetDatabase::LoadAsset(std::type_index type, const JsonView& value,
                                                     const std::string& fromFolder) {
  auto path = ResolvePath(value, fromFolder);
  try {
    if (type == typeid(Template)) return LoadTemplate(path);
    return LoadConfig(type, path);
  } catch (const AssetError& error) {
    // An error that already begins with this asset's name is passed on unchanged; any other is
    // reported at the value that named the asset.
    if (std::string_view(error.what()).starts_with(DisplayName(path))) throw;
    value.Fail(error.what());
  }
}

std::shared_ptr<const void> AssetDatabase::LoadConfig(std::type_index type, std::string_view path) {
  // The type is part of the key, so one file read as two types gives two separate objects.
  auto key = std::make_pair(type, CheckedPath(path));
  if (auto found = _configs.find(key); found != _configs.end()) return found->second;
  auto display = DisplayName(key.second);
  auto* info = _registry.Find(type);
  if (!info || !info->createPlain)
    throw AssetError(display + ": the type it is read as is not a registered plain type");
  // Finished configs were returned from the cache above, so a path found here is still being read
  // further up the call stack.
  if (_loadingConfigs.count(key.second)) throw AssetError(display + ": the configuration refers to itself");
  bool holdsSecret = false;
  // Base types count too, as their fields can be set from the same file; the answer is needed
  // before the file is read.
  for (auto* type = info; type; type = _registry.BaseOf(*type))
    for (auto& field : type->fields) holdsSecret = holdsSecret || field.secret;
  auto document = JsonDocument::Read(_folder / (key.second + ".json"), display, holdsSecret);
  auto json = document->View();
  if (!json.IsObject()) json.Expected("an object of " + info->shortName + "'s fields");
  auto object = info->createPlain();
  _loadingConfigs.insert(key.second);
  try {
    ConfigReadContext context(*this, FolderOf(key.second));
    for (auto& name : json.Keys()) {
      auto value = json.Member(name);
      if (name == "type") {
        auto text = value.String();
        if (text != info->fullName && text != info->shortName)
          value.Fail("this asset is read as " + info->fullName + ", not " + value.Text());
        continue;
      }
      auto* field = _registry.FindField(*info, name);
      if (!field) value.Fail("unknown field of " + info->shortName);
      field->read(object.get(), value, context);
    }
    // Checks run after all fields are filled, from the type itself up through its bases. They stay
    // inside the try because a check can load further assets and fail.
    for (auto* type = info; type; type = _registry.BaseOf(*type))
      if (type->check) type->check(object.get(), json, context);
  } catch (...) {
    // Without this, the next attempt at the same path would be reported as a config that refers to
    // itself.
    _loadingConfigs.erase(key.second);
    throw;
  }
  _loadingConfigs.erase(key.second);
  _configs[key] = object;
  return object;
}

// Loads when the application runs the delivered call, not at once. Every failure in there reaches
// the caller through the task. The path counts from the asset folder, since there is no naming
// asset to be relative to.
Task<std::shared_ptr<const void>> AssetDatabase::LoadAsync(std::type_index type, std::string path) {
  TaskCompletionSource<std::shared_ptr<const void>> loaded;
  Application::Current().Deliver([this, alive = std::weak_ptr<bool>(_alive), type, path, loaded]() mutable {
    // The database may be gone by the time this runs, so this test has to come before anything
    // that uses `this`.
    if (alive.expired()) {
      loaded.TrySetException(std::make_exception_ptr(AssetError(path + ": the asset database was closed")));
      return;
    }
    try {
      loaded.TrySetResult(type == typeid(Template) ? std::shared_ptr<const void>(LoadTemplate(path))
                                                   : LoadConfig(type, path));
    } catch (...) {
      loaded.TrySetException(std::current_exception());
    }
  });
  return loaded.GetTask();
}

}  // namespace Engine
