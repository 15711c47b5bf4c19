#pragma once
// A named pool of template copies on its own scene object. Spawning hands out an inactive pooled copy when there is
// one, else instantiates a new one; despawning deactivates the copy and keeps it under the pool's object. Each listed
// template may preload copies when the pool is created.
//
//   {"type": "SpawnPool", "poolName": "GuiPool", "templates": [{"template": "gui/MainMenu", "preload": 1}]}
//   SpawnPool::Find("GuiPool")->Spawn("MainMenu", position, rotation, parent);
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetReference.h"
#include "engine/assets/Template.h"
#include "engine/core/Behaviour.h"

namespace Engine {

template <class T>
class TypeBuilder;

struct SpawnPoolEntry {
  AssetReference<Template> prefab;
  int preload = 0;
  static void Describe(TypeBuilder<SpawnPoolEntry>& type);
};

class SpawnPool final : public Behaviour {
 public:
  static void Describe(TypeBuilder<SpawnPool>& type);
  /// A pool of that name in a loaded scene, inactive ones included; nullptr when there is none.
  static SpawnPool* Find(std::string_view name);

  void SetPoolName(std::string name) { _poolName = std::move(name); }
  /// Adds a template; its preload copies are made at once if the pool already exists, else when it is created.
  void AddTemplate(std::shared_ptr<const Template> prefab, int preload = 0);

  /// By a listed template's name or asset path; an unknown one is loaded by path and added.
  SceneObject& Spawn(std::string_view templateName);
  SceneObject& Spawn(const std::shared_ptr<const Template>& prefab);
  /// At a world position and rotation, under `parent` (nullptr: under the pool's object).
  SceneObject& Spawn(const std::shared_ptr<const Template>& prefab, Vector3 position, Quaternion rotation,
                     SceneObject* parent = nullptr);
  SceneObject& Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                     SceneObject* parent = nullptr);
  /// Deactivates a copy this pool handed out and keeps it; anything else is an error in the log.
  void Despawn(SceneObject& copy);
  bool IsSpawned(const SceneObject& copy) const;
  /// The template of a copy this pool handed out; nullptr for anything else.
  std::shared_ptr<const Template> TemplateOf(const SceneObject& copy) const;
  /// Copies of that template waiting in the pool.
  int FreeCount(const Template& prefab) const;

  void WhenCreated() override;

 private:
  struct Stock {
    std::shared_ptr<const Template> prefab;
    std::vector<Ref<SceneObject>> free;
    std::vector<Ref<SceneObject>> spawned;
  };
  Stock& StockOf(const std::shared_ptr<const Template>& prefab);
  Stock* Owning(const SceneObject& copy);
  SceneObject& Take(Stock& stock, SceneObject* parent, const Vector3* position, const Quaternion* rotation);
  void Preload(Stock& stock, int count);
  std::shared_ptr<const Template> Named(std::string_view name);

  std::string _poolName;
  std::vector<SpawnPoolEntry> _templates;
  std::vector<Stock> _stocks;
};

}  // namespace Engine
