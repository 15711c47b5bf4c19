#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"

namespace Zelmora::Tarnwick::Configs {

/// When the win and loss streak counters move.
class DynamicDifficultyConfig {
 public:
  Engine::Vector2 minMaxDifficulties{0, 0};
  /// Rounds to play before the streak counters move; at least 0.
  int matchesCoundStartAfter = 0;
  int winsInARowToIncreaseDifficulty = 1;
  int losesInARowToDecreaseDifficulty = 1;

  static void Describe(Engine::TypeBuilder<DynamicDifficultyConfig>& type);

 private:
  static void Check(DynamicDifficultyConfig& config, const Engine::JsonView& file);
};

}  // namespace Zelmora::Tarnwick::Configs
