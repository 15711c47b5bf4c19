/*
 * Clears the old level and places the one for the saved index, falling back to the following
 * levels when a template fails. LoadLevel numbers each load in _loads and hands that number to
 * PlaceLevel, which compares it after its wait so that the newest load wins. LevelLoaded goes
 * false when clearing starts and true once the level is placed and filled.
 */
#include "game/world/MWorld.h"

#include <stdexcept>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/core/Application.h"
#include "foundation/managers/Managers.h"
#include "game/data/MConfig.h"
#include "game/data/MData.h"

namespace Zelmora::Tarnwick::AppManagers {

using Kestrine::Common::ManagersCore::Managers;

namespace {
// Looks at the template's root alone, not at its children, and follows a root that includes
// another template down the chain of roots.
bool CarriesLevelData(const Engine::TemplateNode& root) {
  auto* marker = Engine::AssetDatabase::Current().Registry().Find<DataContainers::LevelData>();
  for (auto& component : root.components)
    if (component.type == marker) return true;
  return root.include && CarriesLevelData(root.include->Root());
}
}  // namespace

Engine::Task<> MWorld::ManagerInitialization() {
  LevelLoaded = false;
  _data = co_await Managers::ResolveAsync<MData>();
  _config = co_await Managers::ResolveAsync<MConfig>();
  _levelsConfig = &_config->Levels();
}

Engine::Task<> MWorld::LoadLevel() {
  int load = ++_loads;
  co_await ClearLevel();
  LevelReloading.Execute();
  // GetLevel's index becomes a template number by adding 1: index 3 asks for Levels/4. An
  // overtaken load leaves here, and setting LevelLoaded is left to the newer one.
  if (!co_await PlaceLevel(GetLevel(_data->Level.Value()) + 1, load)) co_return;
  co_await FillLevel();
  LevelLoaded = true;
}

Engine::Task<> MWorld::ClearLevel() {
  LevelLoaded = false;
  if (_currentLevelObject) _currentLevelObject->Owner().Destroy();
  return Engine::CompletedTask();
}

Engine::Task<> MWorld::FillLevel() { return Engine::CompletedTask(); }

int MWorld::GetLevel(int levelIndex) {
  if (levelIndex < 0) {
    LogError("[MWorld] Level index is less than 0!");
    throw std::out_of_range("levelIndex");
  }
  return _levelsConfig->TemplateIndex(levelIndex, Engine::Application::Current().GetRandom());
}

Engine::Task<bool> MWorld::PlaceLevel(int first, int load) {
  // A level that cannot be read or placed is logged, and the next one is placed in its stead.
  int levels = _levelsConfig->levels;
  for (int tried = 0; tried < levels; ++tried) {
    // With 5 levels and first at 4, the numbers tried are 4, 5, 1, 2, 3, each once, before the
    // throw below. With no levels the loop is skipped and the throw comes at once.
    int number = (first - 1 + tried) % levels + 1;
    const auto path = "Levels/" + std::to_string(number);
    std::string problem;
    try {
      auto level = co_await Engine::AssetDatabase::Current().LoadAsync<Engine::Template>(path);
      // Has to stand between the wait and Instantiate; without it two overlapping loads could both
      // place a level, and _currentLevelObject would track just one.
      if (load != _loads) co_return false;  // a later load has begun: it places the level
      if (!CarriesLevelData(level->Root())) {
        problem = Engine::AssetDatabase::Current().DisplayName(path) + ": /: its root carries no LevelData";
      } else {
        auto& placed = Engine::AssetDatabase::Current().Instantiate(*level, _levelsConfig->levelSpawnPosition,
                                                                    Engine::Quaternion(1, 0, 0, 0));
        _currentLevelObject = placed.GetComponent<DataContainers::LevelData>();
        CurrentLevel = _currentLevelObject;
        co_return true;
      }
    } catch (const std::exception& error) {
      problem = error.what();
    }
    LogError("[MWorld] Level " + std::to_string(number) + " could not be loaded: " + problem);
  }
  throw std::runtime_error("no level template could be loaded");
}

}  // namespace Zelmora::Tarnwick::AppManagers
