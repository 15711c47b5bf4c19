#pragma once
#include <string>

#include "engine/core/Behaviour.h"

/// A developer's helper: Space pauses and resumes the game's time, Return saves a screenshot in the data folder.
class Screenshot final : public Engine::Behaviour {
 public:
  int counter = 1;
  bool paused = false;

  void EveryFrame() override;
  /// "Screen<counter>_<width>x<height>_<seconds now>.png".
  std::string NextFileName();
};
