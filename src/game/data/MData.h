#pragma once
#include <memory>

#include "engine/reactive/ReactiveCollection.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "foundation/data/DataManager.h"
#include "game/data/CollectionItem.h"
#include "game/data/SkinItemData.h"

namespace Zelmora::Tarnwick::AppManagers {

/// The player's progress: every value is bound to a key of the preferences store and written at each change.
/// Stored data never keeps the game from starting: what cannot be read takes its default.
class MData final : public Kestrine::Common::Modules::Data::DataManager<MData> {
 public:
  Engine::ReactiveProperty<bool> SoundEnabled;
  Engine::ReactiveProperty<bool> VibrationEnabled;
  /// 0-based index of the level to play next; the player sees Level + 1.
  Engine::ReactiveProperty<int> Level;
  Engine::ReactiveProperty<int> Money;
  Engine::ReactiveProperty<bool> TutorialCompleted;
  Engine::ReactiveProperty<int> GamesPlayed;
  Engine::ReactiveProperty<int> SelectedSkinId;
  /// Unlock state of each skin, by skin Id.
  Engine::ReactiveCollection<SkinItemData> SkinItemsData;
  /// Level of each upgrade, by upgrade index.
  Engine::ReactiveCollection<int> UpgradeLevels;
  /// Stores UpgradeLevels.
  Engine::ReactiveCommand<> OnUpgrade;
  /// Marks the item's skin unlocked and stores SkinItemsData.
  Engine::ReactiveCommand<std::shared_ptr<CollectionItem>> OnItemUnlocked;
  Engine::ReactiveProperty<int> RoundsPlayed;
  Engine::ReactiveProperty<int> WinsInARow;
  Engine::ReactiveProperty<int> LosesInARow;

 protected:
  Engine::Task<> ManagerInitialization() override;

 private:
  void BindScalars();
  /// A stored integer beyond 32 bits is stored again at the nearest limit.
  void ClampStoredInt(const std::string& key);
  template <class V>
  std::vector<V> ReadList(const std::string& key, const std::vector<V>& defaults);
};

}  // namespace Zelmora::Tarnwick::AppManagers
