/*
 * Ties the core settings to their field names and checks them once an asset is read. An empty
 * reward list refuses the file, while a rate-us frequency that is too low is corrected with a
 * warning.
 */
#include "game/configs/CoreConfig.h"

#include <cstdint>

#include "game/configs/ConfigChecks.h"

namespace Zelmora::Tarnwick::Configs {

void CoreConfig::Describe(Engine::TypeBuilder<CoreConfig>& type) {
  type.Field("levelRewards", &CoreConfig::levelRewards)
      .Field("rateUsFrequency", &CoreConfig::rateUsFrequency)
      .Field("NotificationsPermissionLevel", &CoreConfig::NotificationsPermissionLevel)
      .Field("_winScreenDelay", &CoreConfig::_winScreenDelay)
      .Field("_looseScreenDelay", &CoreConfig::_looseScreenDelay)
      .Field("_showRestartOnGameScreen", &CoreConfig::_showRestartOnGameScreen)
      .Field("button", &CoreConfig::button)
      .Field("weight", &CoreConfig::weight)
      .Field("bolt", &CoreConfig::bolt)
      .Field("screwdriver", &CoreConfig::screwdriver)
      .Field("screwdriverTwo", &CoreConfig::screwdriverTwo)
      .Field("buttonUI", &CoreConfig::buttonUI)
      .Field("weightUI", &CoreConfig::weightUI)
      .Field("boltUI", &CoreConfig::boltUI)
      .Field("screwdriverUI", &CoreConfig::screwdriverUI)
      .Field("screwdriverTwoUI", &CoreConfig::screwdriverTwoUI)
      .Check(&CoreConfig::Check);
}

void CoreConfig::Check(CoreConfig& config, const Engine::JsonView& file) {
  // Levels beyond the list use its last entry, so there has to be one.
  if (config.levelRewards.empty()) file.Fail("levelRewards needs at least one reward");
  // Only the lower limit can take effect, since the upper one is the largest int: 0 becomes 1, and
  // 5 stays.
  config.rateUsFrequency = ClampField(config.rateUsFrequency, 1, INT32_MAX, file, "rateUsFrequency");
}

}  // namespace Zelmora::Tarnwick::Configs
