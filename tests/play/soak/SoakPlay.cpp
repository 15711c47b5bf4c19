/*
 * Gives a long run its readings of the game: the placed level, the problems logged since the last
 * look, and the size of the heap. The level is read from MWorld afresh at each call, so no reading
 * outlives the round it was made in. Taking the problems also empties the log, so a second caller
 * finds only what was logged after the first.
 */
#include "SoakPlay.h"

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

#include "game/world/MWorld.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes the program holds; its header is not always installed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Play::Soak {

Engine::SceneObject& PlayerLevel::Level() {
  auto level = _player.Get<Zelmora::Tarnwick::AppManagers::MWorld>().CurrentLevel.Value();
  if (!level) throw std::logic_error("no level is placed");
  return level->Owner();
}

int PlayerLevel::Number() {
  auto level = _player.Get<Zelmora::Tarnwick::AppManagers::MWorld>().CurrentLevel.Value();
  if (!level || level->Owner().IsDestroyed()) return 0;
  const auto& name = level->Owner().Name();
  // "Level 12" gives 12 and a name without the prefix gives 0; a name with the prefix but no
  // digits after it makes std::stoi throw.
  return name.rfind("Level ", 0) == 0 ? std::stoi(name.substr(6)) : 0;
}

std::vector<std::string> TakeProblems() {
  std::vector<std::string> found;
  const auto& recorded = Engine::Logger::Recorded();
  for (std::size_t i = 0; i < recorded.size(); ++i) {
    const auto type = recorded[i].type;
    if (type != Engine::LogType::Error && type != Engine::LogType::Warning && type != Engine::LogType::Exception &&
        type != Engine::LogType::Assert)
      continue;
    // The cheat's line must directly precede the exception in the record, so an exception that
    // comes first is reported as a problem.
    const bool badCheatText = type == Engine::LogType::Exception && i > 0 &&
                              recorded[i - 1].text.rfind("Execute cheat: ", 0) == 0 &&
                              recorded[i - 1].text.find(" with ") != std::string::npos;
    if (!badCheatText) found.push_back(recorded[i].text.substr(0, 400));
  }
  Engine::Logger::ClearRecorded();
  return found;
}

std::size_t HeapBytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

}  // namespace Play::Soak
