/*
 * Keeps a stock per template, found by the template's pointer, with one list of free copies and
 * one of copies handed out. Spawning by name turns the name into a template through Named; Take
 * then moves a free copy to the spawned list or instantiates a new one, and Despawn moves it back.
 * Building a copy can run hooks that call the pool again and grow _stocks, so Preload and Take
 * look the stock up afresh afterwards.
 */
#include "engine/assets/SpawnPool.h"

#include <algorithm>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace Engine {
namespace {

// Code outside the pool may destroy a copy and leave a dead reference in a list; this drops empty
// references and those to destroyed objects.
void Prune(std::vector<Ref<SceneObject>>& copies) {
  std::erase_if(copies, [](const Ref<SceneObject>& copy) { return !copy || copy->IsDestroyed(); });
}

/// A template answers to its asset path, its file's name and its root object's name, so a root renamed in the file
/// does not hide the template from those who spawn it by its file's name.
bool AnswersTo(const Template& prefab, std::string_view name) {
  const std::string_view path = prefab.Path();
  // For "gui/MainMenu" the last slash is at 3, so the text from 4 on, "MainMenu", is compared.
  // Without a slash rfind gives npos, npos + 1 wraps to 0 and the whole path is compared.
  return path == name || path.substr(path.rfind('/') + 1) == name || prefab.Name() == name;
}

}  // namespace

void SpawnPoolEntry::Describe(TypeBuilder<SpawnPoolEntry>& type) {
  type.Field("template", &SpawnPoolEntry::prefab).Field("preload", &SpawnPoolEntry::preload);
}

void SpawnPool::Describe(TypeBuilder<SpawnPool>& type) {
  // _stocks is not a field, so a pool copied with AssetDatabase::Copy starts without stocks.
  type.Field("poolName", &SpawnPool::_poolName).Field("templates", &SpawnPool::_templates);
}

SpawnPool* SpawnPool::Find(std::string_view name) {
  for (auto* pool : Application::Current().FindComponents<SpawnPool>(true))
    if (pool->_poolName == name && !pool->IsDestroyed()) return pool;
  return nullptr;
}

void SpawnPool::WhenCreated() {
  for (auto& entry : _templates)
    if (entry.prefab) Preload(StockOf(entry.prefab.Shared()), entry.preload);
}

void SpawnPool::AddTemplate(std::shared_ptr<const Template> prefab, int preload) {
  _templates.push_back({AssetReference<Template>(prefab->Path(), prefab), preload});
  if (IsActiveAndEnabled() || Owner().ActiveInHierarchy()) Preload(StockOf(prefab), preload);
}

// Matches by pointer, not by path, and adds an empty stock on first use. Adding may reallocate
// _stocks, which invalidates earlier Stock references.
SpawnPool::Stock& SpawnPool::StockOf(const std::shared_ptr<const Template>& prefab) {
  for (auto& stock : _stocks)
    if (stock.prefab == prefab) return stock;
  _stocks.push_back({prefab, {}, {}});
  return _stocks.back();
}

void SpawnPool::Preload(Stock& stock, int count) {
  auto prefab = stock.prefab;  // `stock` may move while copies are built
  for (int i = 0; i < count; ++i) {
    auto& copy = AssetDatabase::Current().Instantiate(*prefab, &Owner());
    // Instantiate returns the copy with the template's own active flag, so it must be switched off
    // before it waits in the free list.
    copy.SetActive(false);
    StockOf(prefab).free.push_back(copy);
  }
}

// Templates in stock are tried before the listed ones, and loading comes last. A loaded template
// is listed with preload 0, so no copies are made ahead for it.
std::shared_ptr<const Template> SpawnPool::Named(std::string_view name) {
  for (auto& stock : _stocks)
    if (AnswersTo(*stock.prefab, name)) return stock.prefab;
  for (auto& entry : _templates)
    if (entry.prefab && AnswersTo(*entry.prefab, name)) return entry.prefab.Shared();
  auto prefab = AssetDatabase::Current().LoadTemplate(name);
  _templates.push_back({AssetReference<Template>(prefab->Path(), prefab), 0});
  return prefab;
}

SceneObject& SpawnPool::Take(Stock& stock, SceneObject* parent, const Vector3* position, const Quaternion* rotation) {
  // Without this, back() below could yield a copy that was destroyed while it waited.
  Prune(stock.free);
  Prune(stock.spawned);
  auto* holder = parent ? parent : &Owner();
  SceneObject* copy;
  if (!stock.free.empty()) {
    copy = &stock.free.back().Get();
    stock.free.pop_back();
    copy->SetParent(holder);
    if (position) copy->GetTransform().SetPosition(*position);
    if (rotation) copy->GetTransform().SetRotation(*rotation);
    stock.spawned.push_back(*copy);
    // Activation comes last, so hooks that run now find the copy placed and listed as spawned, and
    // `stock` is not used after them.
    copy->SetActive(true);
  } else {
    auto prefab = stock.prefab;
    auto& assets = AssetDatabase::Current();
    copy = position ? &assets.Instantiate(*prefab, *position, rotation ? *rotation : Quaternion(1, 0, 0, 0), holder)
                    : &assets.Instantiate(*prefab, holder);
    StockOf(prefab).spawned.push_back(*copy);
  }
  return *copy;
}

SceneObject& SpawnPool::Spawn(std::string_view templateName) { return Spawn(Named(templateName)); }

SceneObject& SpawnPool::Spawn(const std::shared_ptr<const Template>& prefab) {
  return Take(StockOf(prefab), nullptr, nullptr, nullptr);
}

SceneObject& SpawnPool::Spawn(const std::shared_ptr<const Template>& prefab, Vector3 position, Quaternion rotation,
                              SceneObject* parent) {
  return Take(StockOf(prefab), parent, &position, &rotation);
}

SceneObject& SpawnPool::Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                              SceneObject* parent) {
  return Spawn(Named(templateName), position, rotation, parent);
}

// Searches only the spawned lists, so a copy waiting in a free list has no owner here; despawning
// the same copy twice ends in the error log.
SpawnPool::Stock* SpawnPool::Owning(const SceneObject& copy) {
  for (auto& stock : _stocks)
    for (auto& spawned : stock.spawned)
      if (spawned.TryGet() == &copy) return &stock;
  return nullptr;
}

bool SpawnPool::IsSpawned(const SceneObject& copy) const {
  return const_cast<SpawnPool*>(this)->Owning(copy) != nullptr;
}

std::shared_ptr<const Template> SpawnPool::TemplateOf(const SceneObject& copy) const {
  auto* stock = const_cast<SpawnPool*>(this)->Owning(copy);
  return stock ? stock->prefab : nullptr;
}

void SpawnPool::Despawn(SceneObject& copy) {
  auto* stock = Owning(copy);
  if (!stock) {
    Logger::Error("[SpawnPool " + _poolName + "]: \"" + copy.Name() + "\" was not spawned by this pool", &copy);
    return;
  }
  std::erase_if(stock->spawned, [&](const Ref<SceneObject>& spawned) { return spawned.TryGet() == &copy; });
  copy.SetActive(false);
  copy.SetParent(&Owner());
  stock->free.push_back(copy);
}

int SpawnPool::FreeCount(const Template& prefab) const {
  for (auto& stock : _stocks)
    if (stock.prefab.get() == &prefab) {
      int count = 0;
      // A const method cannot prune, so dead references are skipped: three listed copies with one
      // destroyed count as 2.
      for (auto& free : stock.free) count += free && !free->IsDestroyed();
      return count;
    }
  return 0;
}

}  // namespace Engine
