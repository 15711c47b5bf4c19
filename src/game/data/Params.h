#pragma once
// The level number shown to the player and whether the level hint is unlocked; the state belongs to the running
// application.
#include "engine/core/Behaviour.h"

class Params final : public Engine::Behaviour {
 public:
  /// Saved level + 1, set when a round is launched.
  static int level();
  static void SetLevel(int level);
  /// The hint of the current level has been unlocked; not saved.
  static bool isHintActive();
  static void SetIsHintActive(bool active);
};
