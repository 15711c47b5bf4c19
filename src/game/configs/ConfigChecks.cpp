/*
 * Limits a configured number to a range and logs each change.
 */
#include "game/configs/ConfigChecks.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace Zelmora::Tarnwick::Configs {

int ClampField(int value, int min, int max, const Engine::JsonView& file, const std::string& field) {
  // std::clamp is undefined when max is below min, so max is raised to min first.
  int clamped = std::clamp(value, min, std::max(min, max));
  if (clamped != value)
    Engine::Logger::Warning(file.File() + ": " + field + " " + std::to_string(value) + " is clamped to " +
                            std::to_string(clamped));
  return clamped;
}

}  // namespace Zelmora::Tarnwick::Configs
