#pragma once

namespace Zelmora::Tarnwick::Configs {

/// When the colour scheme changes.
enum class ColorSchemeChangeLogic {
  /// A random scheme at every level load.
  RandomEveryLevel = 0,
  /// A random scheme at the first level load after every `interval` wins.
  RandomEveryXCompletedLevels = 1,
  /// Scheme (level / interval) mod count: the schemes follow the level number in turn.
  ChangeWithLevelProgression = 2,
};

}  // namespace Zelmora::Tarnwick::Configs
