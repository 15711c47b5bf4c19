#include "engine/core/Time.h"

#include <algorithm>

namespace Engine {

void Time::Start(double wallTime) { _wallTime = _wallStart = wallTime; }

void Time::Advance(double realSeconds, double wallTime) {
  double capped = std::clamp(realSeconds, 0.0, MaximumFrameTime);
  _unscaledDeltaTime = capped;
  _deltaTime = capped * _timeScale;
  _unscaledTime += capped;
  _gameTime += _deltaTime;
  // The same smoothing a player's eye does: a few frames of memory.
  _smoothDeltaTime += (capped - _smoothDeltaTime) * 0.2;
  _wallTime = wallTime;
  ++_frameCount;
}

}  // namespace Engine
