#pragma once
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/managers/Manager.h"
#include "game/configs/LevelsConfig.h"
#include "game/data/LevelData.h"

namespace Zelmora::Tarnwick::AppManagers {

class MData;
class MConfig;

/// Places the level template for the saved level index, one instance at a time.
class MWorld final : public Kestrine::Common::ManagersCore::Manager<MWorld> {
 public:
  /// The live level; after a clear it still names the destroyed one until the next load replaces it.
  Engine::ReactiveProperty<Engine::Ref<DataContainers::LevelData>> CurrentLevel;
  /// True from the end of a load until the next round starts or the next load begins.
  Engine::ReactiveProperty<bool> LevelLoaded;
  /// Raised at the start of every load.
  Engine::ReactiveCommand<> LevelReloading;

  /// Replaces the level with the one for the saved level index. When loads overlap, the later one places its level
  /// and the earlier one ends without placing any.
  Engine::Task<> LoadLevel();

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  Engine::Task<> ClearLevel();
  Engine::Task<> FillLevel();
  int GetLevel(int levelIndex);
  /// Places the first level from number `first` on (wrapping) that loads, carries LevelData and can be placed; logs
  /// each that cannot. False when a later load took over.
  Engine::Task<bool> PlaceLevel(int first, int load);

  Engine::Ref<MData> _data;
  Engine::Ref<MConfig> _config;
  const Configs::LevelsConfig* _levelsConfig = nullptr;
  Engine::Ref<DataContainers::LevelData> _currentLevelObject;
  int _loads = 0;
};

}  // namespace Zelmora::Tarnwick::AppManagers
