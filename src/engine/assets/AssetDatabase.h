#pragma once
// The game's JSON assets under the asset folder: templates, scenes and configuration assets, loaded by path
// ("Levels/3" is <asset folder>/Levels/3.json) once and cached. Every fault of a file is one AssetError naming the
// file and the place in it.
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/async/Task.h"
#include "engine/core/Math.h"

namespace Engine {

class Application;
class Scene;
class SceneObject;
class TypeRegistry;
class JsonView;

class AssetDatabase {
 public:
  /// The current application's registry and asset folder.
  AssetDatabase();
  AssetDatabase(const TypeRegistry& registry, std::filesystem::path folder);
  ~AssetDatabase();
  AssetDatabase(const AssetDatabase&) = delete;
  AssetDatabase& operator=(const AssetDatabase&) = delete;

  /// The current application's database.
  static AssetDatabase& Current();
  const std::filesystem::path& Folder() const { return _folder; }
  const TypeRegistry& Registry() const { return _registry; }

  /// Makes Application::LoadScene(name) build the scene file scenes/<name>.json.
  void UseForScenes(Application& application);

  std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  /// A configuration asset: an object of T's fields, with an optional "type" naming T. Shared and cached.
  template <class T>
  std::shared_ptr<const T> LoadConfig(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadConfig(typeid(T), path));
  }
  std::shared_ptr<const void> LoadConfig(std::type_index type, std::string_view path);

  /// A template or configuration asset by path.
  template <class T>
  std::shared_ptr<const T> Load(std::string_view path) {
    if constexpr (std::is_same_v<T, Template>)
      return LoadTemplate(path);
    else
      return LoadConfig<T>(path);
  }
  /// The same, finished at the start of a later frame; a broken asset faults the task with its AssetError.
  template <class T>
  Task<std::shared_ptr<const T>> LoadAsync(std::string path) {
    auto loaded = co_await LoadAsync(std::type_index(typeid(T)), std::move(path));
    co_return std::static_pointer_cast<const T>(loaded);
  }
  Task<std::shared_ptr<const void>> LoadAsync(std::type_index type, std::string path);

  /// Builds the template's whole tree inactive, fills every field, places it, then activates it, which runs each
  /// behaviour's creation and enable hooks in file order. Without a parent the copy is a root of the active scene.
  SceneObject& Instantiate(const Template& asset, SceneObject* parent = nullptr);
  /// The same at a world position and rotation.
  SceneObject& Instantiate(const Template& asset, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);
  /// Builds a scene file's root objects into `scene`.
  void InstantiateScene(const Template& asset, Scene& scene);
  /// Copies a live object and everything below it through the registered field lists; references inside the copied
  /// tree point to the copy, others stay. Every component must be of a registered type.
  SceneObject& Copy(const SceneObject& original, SceneObject* parent = nullptr);
  SceneObject& Copy(const SceneObject& original, Vector3 position, Quaternion rotation, SceneObject* parent = nullptr);

  // Used while reading and building.
  std::string ResolvePath(const JsonView& value, const std::string& fromFolder) const;
  std::string DisplayName(const std::string& path) const { return "assets/" + path + ".json"; }
  std::shared_ptr<const void> LoadAsset(std::type_index type, const JsonView& value, const std::string& fromFolder);

 private:
  std::shared_ptr<const Template> LoadTemplateChecked(const std::string& path, std::vector<std::string>& loading);
  TemplateNode ReadNode(const JsonView& json, const std::string& folder, std::vector<std::string>& loading);
  TemplateComponent ReadComponent(const JsonView& json);
  std::string CheckedPath(std::string_view path) const;

  const TypeRegistry& _registry;
  std::filesystem::path _folder;
  std::map<std::string, std::shared_ptr<const Template>, std::less<>> _templates;
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const void>> _configs;
  std::set<std::string> _loadingConfigs;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Engine
