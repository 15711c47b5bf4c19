#pragma once
#include "engine/core/Application.h"

namespace Engine {

/// A clock that moves only when told: a test plays a minute in milliseconds.
class SteppedClock final : public Clock {
 public:
  double Now() override { return _now; }
  void Advance(double seconds) { _now += seconds; }

 private:
  double _now = 1000.0;
};

}  // namespace Engine
