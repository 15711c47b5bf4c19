/*
 * Holds the upgrades by index, each with a linear value formula and its list of prices.
 */
#pragma once
#include <vector>

#include "engine/assets/TypeBuilder.h"

namespace Zelmora::Tarnwick::Configs {

class UpgradesConfig {
 public:
  struct UpgradeItem {
    float baseValue = 0;
    float upgradeStep = 0;
    std::vector<int> upgradePrices;

    static void Describe(Engine::TypeBuilder<UpgradeItem>& type) {
      type.Field("baseValue", &UpgradeItem::baseValue)
          .Field("upgradeStep", &UpgradeItem::upgradeStep)
          .Field("upgradePrices", &UpgradeItem::upgradePrices);
    }
  };

  std::vector<UpgradeItem> upgrades;

  /// baseValue + upgradeStep x level of upgrade `id`.
  float GetUpgradedItemValue(int id, int level) const {
    // The id is the position in the list; at() throws std::out_of_range for one outside it.
    auto& item = upgrades.at(id);
    // Level 0 gives the base value. With base 1 and step 0.5, level 3 gives 2.5.
    return item.baseValue + item.upgradeStep * static_cast<float>(level);
  }

  static void Describe(Engine::TypeBuilder<UpgradesConfig>& type) { type.Field("upgrades", &UpgradesConfig::upgrades); }
};

}  // namespace Zelmora::Tarnwick::Configs
