/*
 * Maps the configuration assets to their serialized names and checks them before the manager
 * registers.
 */
#include "game/data/MConfig.h"

namespace Zelmora::Tarnwick::AppManagers {

void MConfig::Describe(Engine::TypeBuilder<MConfig>& type) {
  type.Field("_devConfig", &MConfig::_devConfig)
      .Field("_coreConfig", &MConfig::_coreConfig)
      .Field("_levelsConfig", &MConfig::_levelsConfig)
      .Field("_upgradesConfig", &MConfig::_upgradesConfig)
      .Field("_collectionPages", &MConfig::_collectionPages);
}

Engine::Task<> MConfig::ManagerInitialization() {
  bool failed = false;
  // Records a failure without returning, so one start lists everything that is missing: with
  // DevConfig and CoreConfig unset, both errors are logged before the single abort.
  auto require = [&](bool set, const char* missing) {
    if (set) return;
    LogError(missing);
    failed = true;
  };
  require(static_cast<bool>(_devConfig), "DevConfig is not stated");
  require(static_cast<bool>(_coreConfig), "CoreConfig is not stated");
  require(static_cast<bool>(_levelsConfig), "LevelsConfig is not stated");
  require(static_cast<bool>(_upgradesConfig), "UpgradesConfig is not stated");
  // An empty list of pages is allowed here; a page left empty in the list is not.
  bool pagesSet = true;
  // Several unset pages still give one error, as the result is reported once after the loop.
  for (auto& page : _collectionPages) pagesSet = pagesSet && static_cast<bool>(page);
  require(pagesSet, "CollectionPages is not stated");
  if (failed) {
    LogError("Couldn't initialize due to errors");
    AbortRegistration();
  }
  return Engine::CompletedTask();
}

}  // namespace Zelmora::Tarnwick::AppManagers
