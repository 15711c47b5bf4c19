/*
 * Prices the next skin of a page and refuses, on load, lists that the price lookup or the random
 * unlock could not work with.
 */
#include "game/configs/CollectionConfig.h"

#include <algorithm>
#include <string>

namespace Zelmora::Tarnwick::Configs {

int CollectionConfig::GetSkinItemPrice(int unlockedSkinItemsNumber) const {
  int last = static_cast<int>(skinPrices.size()) - 1;
  // With prices 100, 200, 300, no unlocked skin gives 100, and five give 300. Check keeps the list
  // from being empty, which would make the upper bound -1.
  return skinPrices.at(std::clamp(unlockedSkinItemsNumber, 0, last));
}

void CollectionConfig::Describe(Engine::TypeBuilder<CollectionConfig>& type) {
  type.Field("skinItemConfigs", &CollectionConfig::skinItemConfigs)
      .Field("skinPrices", &CollectionConfig::skinPrices)
      .Check(&CollectionConfig::Check);
}

void CollectionConfig::Check(CollectionConfig& config, const Engine::JsonView& file) {
  if (config.skinItemConfigs.empty()) file.Fail("skinItemConfigs needs at least one skin");
  if (config.skinPrices.empty()) file.Fail("skinPrices needs at least one price");
  // The random unlock needs a positive total weight; a negative weight would make some draws pick nothing.
  bool anyPositive = false;
  for (std::size_t i = 0; i < config.skinItemConfigs.size(); ++i) {
    int weight = config.skinItemConfigs[i].weight;
    if (weight < 0)
      file.Fail("skinItemConfigs[" + std::to_string(i) + "].weight " + std::to_string(weight) + " is negative");
    // Zero weights are allowed beside a positive one: 0, 0, 5 passes, 0, 0 does not.
    anyPositive = anyPositive || weight > 0;
  }
  if (!anyPositive) file.Fail("skinItemConfigs needs a skin with a positive weight");
}

}  // namespace Zelmora::Tarnwick::Configs
