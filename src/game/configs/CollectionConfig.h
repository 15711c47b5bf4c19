#pragma once
#include <vector>

#include "game/configs/SkinItemConfig.h"

namespace Zelmora::Tarnwick::Configs {

/// One collection page: its skins in order and the prices of its next skin. Neither list is empty; no weight is
/// negative and at least one is positive.
class CollectionConfig {
 public:
  std::vector<SkinItemConfig> skinItemConfigs;
  std::vector<int> skinPrices;

  /// The price of the page's next skin when `unlockedSkinItemsNumber` of its skins are unlocked; the last price
  /// repeats.
  int GetSkinItemPrice(int unlockedSkinItemsNumber) const;

  static void Describe(Engine::TypeBuilder<CollectionConfig>& type);

 private:
  static void Check(CollectionConfig& config, const Engine::JsonView& file);
};

}  // namespace Zelmora::Tarnwick::Configs
