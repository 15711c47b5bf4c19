#pragma once
// What the random player and the rounds soak share: the placed level as the solutions see it, the problems logged
// and the heap.
#include <cstdint>
#include <string>
#include <vector>

#include "../LevelSolutions.h"
#include "../Player.h"
#include "../SeededRun.h"

namespace Play::Soak {

/// The placed level of a Player's game, as the scripted solutions see it.
class PlayerLevel final : public Tests::LevelPlay {
 public:
  explicit PlayerLevel(Player& player) : _player(player) {}
  Engine::HeadlessDevice& Device() override { return *_player.device; }
  Engine::SceneObject& Level() override;
  /// The placed level's template number, from its name "Level N"; 0 while none is placed.
  int Number();

 private:
  Player& _player;
};

/// Warnings, errors and exceptions logged since the last clear, but for the failure of a cheat given bad text (the
/// message that follows the cheat's own "Execute cheat: ... with ..." line); then clears the recorded log, so that a
/// long run keeps no growing record.
std::vector<std::string> TakeProblems();

/// Bytes the allocator holds for the program now.
std::size_t HeapBytes();

}  // namespace Play::Soak
