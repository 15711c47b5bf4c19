#include "game/configs/CollectionConfig.h"

#include <algorithm>

namespace Zelmora::Tarnwick::Configs {

int CollectionConfig::GetSkinItemPrice(int unlockedSkinItemsNumber) const {
  int last = static_cast<int>(skinPrices.size()) - 1;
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
}

}  // namespace Zelmora::Tarnwick::Configs
