/*
 * Describes the streak settings and brings them into range on load. Nothing here refuses a file:
 * values are cut or clamped.
 */
#include "game/configs/DynamicDifficultyConfig.h"

#include <cmath>
#include <cstdint>

#include "game/configs/ConfigChecks.h"

namespace Zelmora::Tarnwick::Configs {

void DynamicDifficultyConfig::Describe(Engine::TypeBuilder<DynamicDifficultyConfig>& type) {
  type.Field("minMaxDifficulties", &DynamicDifficultyConfig::minMaxDifficulties)
      .Field("matchesCoundStartAfter", &DynamicDifficultyConfig::matchesCoundStartAfter)
      .Field("winsInARowToIncreaseDifficulty", &DynamicDifficultyConfig::winsInARowToIncreaseDifficulty)
      .Field("losesInARowToDecreaseDifficulty", &DynamicDifficultyConfig::losesInARowToDecreaseDifficulty)
      .Check(&DynamicDifficultyConfig::Check);
}

void DynamicDifficultyConfig::Check(DynamicDifficultyConfig& config, const Engine::JsonView& file) {
  // The pair is stored as floats but holds whole numbers: trunc cuts towards zero, so 2.7 becomes
  // 2 and -2.7 becomes -2. Unlike the clamps below, this gives no warning.
  config.minMaxDifficulties = {std::trunc(config.minMaxDifficulties.x), std::trunc(config.minMaxDifficulties.y)};
  config.matchesCoundStartAfter =
      ClampField(config.matchesCoundStartAfter, 0, INT32_MAX, file, "matchesCoundStartAfter");
  // A streak needs at least one round, so 0 or less becomes 1; the start threshold above may be 0.
  config.winsInARowToIncreaseDifficulty =
      ClampField(config.winsInARowToIncreaseDifficulty, 1, INT32_MAX, file, "winsInARowToIncreaseDifficulty");
  config.losesInARowToDecreaseDifficulty =
      ClampField(config.losesInARowToDecreaseDifficulty, 1, INT32_MAX, file, "losesInARowToDecreaseDifficulty");
}

}  // namespace Zelmora::Tarnwick::Configs
