/*
 * Maps a saved level index to a template and validates the values this mapping relies on.
 */
#include "game/configs/LevelsConfig.h"

#include <stdexcept>

#include "game/configs/ConfigChecks.h"

namespace Zelmora::Tarnwick::Configs {

int LevelsConfig::TemplateIndex(int levelIndex, Engine::Random& random) const {
  if (levelIndex < levels) return levelIndex;
  switch (whenAllLevelsCompletedChoose) {
    case OnAllCompletedChoose::RandomFromAll:
      return random.Range(0, levels);
    case OnAllCompletedChoose::LoopAll:
      // With 10 levels, index 23 gives 3.
      return levelIndex % levels;
    case OnAllCompletedChoose::RandomFromInterval:
      // Range leaves out its upper bound, so + 1 makes interval.y reachable.
      return random.Range(interval.x, interval.y + 1);
    case OnAllCompletedChoose::LoopInterval:
      // Counts from the first index past the templates. With 10 levels and interval 4 to 6,
      // indices 10, 11, 12 give 4, 5, 6, and 13 gives 4 again.
      return (levelIndex - levels) % (interval.y - interval.x + 1) + interval.x;
  }
  throw std::out_of_range("whenAllLevelsCompletedChoose");
}

void LevelsConfig::Describe(Engine::TypeBuilder<LevelsConfig>& type) {
  type.Field("whenAllLevelsCompletedChoose", &LevelsConfig::whenAllLevelsCompletedChoose)
      .Field("interval", &LevelsConfig::interval)
      .Field("levelSpawnPosition", &LevelsConfig::levelSpawnPosition)
      .Field("levels", &LevelsConfig::levels)
      .Check(&LevelsConfig::Check);
}

void LevelsConfig::Check(LevelsConfig& config, const Engine::JsonView& file) {
  // Checked first, because the clamps below use levels - 1 as their upper limit.
  if (config.levels < 1) file.Fail("levels must be at least 1");
  config.interval.x = ClampField(config.interval.x, 0, config.levels - 1, file, "interval.x");
  config.interval.y = ClampField(config.interval.y, 0, config.levels - 1, file, "interval.y");
  bool usesInterval = config.whenAllLevelsCompletedChoose == OnAllCompletedChoose::RandomFromInterval ||
                      config.whenAllLevelsCompletedChoose == OnAllCompletedChoose::LoopInterval;
  // A reversed interval could make the loop's divisor zero, as with x = 5 and y = 4. The other
  // rules ignore the interval.
  if (usesInterval && config.interval.x > config.interval.y) file.Fail("interval needs x <= y");
}

}  // namespace Zelmora::Tarnwick::Configs
