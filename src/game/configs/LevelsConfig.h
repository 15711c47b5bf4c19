#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "foundation/utils/Int2.h"

namespace Zelmora::Tarnwick::Configs {

/// How many level templates there are, where they stand, and which one to replay once every level was played.
class LevelsConfig {
 public:
  enum class OnAllCompletedChoose { RandomFromAll = 0, LoopAll = 1, RandomFromInterval = 2, LoopInterval = 3 };

  OnAllCompletedChoose whenAllLevelsCompletedChoose = OnAllCompletedChoose::RandomFromAll;
  /// Inclusive range of level indices (x first, y last) of the two interval rules.
  Kestrine::Common::Int2 interval;
  Engine::Vector3 levelSpawnPosition{0, 0, 0};
  /// Number of templates "Levels/1" to "Levels/{levels}"; at least 1.
  int levels = 0;

  /// The 0-based template index for a saved level index of 0 or more: the index itself while there is such a
  /// template, afterwards the rule's choice. Throws std::out_of_range for a rule outside the four.
  int TemplateIndex(int levelIndex, Engine::Random& random) const;

  static void Describe(Engine::TypeBuilder<LevelsConfig>& type);

 private:
  static void Check(LevelsConfig& config, const Engine::JsonView& file);
};

}  // namespace Zelmora::Tarnwick::Configs
