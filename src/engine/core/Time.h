#pragma once
// The clocks of one application. Game time is scaled and capped at a third of a second per frame; unscaled time is
// the same frame time without the scale; wall time is the device's clock.
#include <cstdint>

namespace Engine {

class Time {
 public:
  static constexpr double MaximumFrameTime = 1.0 / 3.0;
  static constexpr double PhysicsStep = 0.02;

  double DeltaTime() const { return _deltaTime; }
  double UnscaledDeltaTime() const { return _unscaledDeltaTime; }
  double SmoothDeltaTime() const { return _smoothDeltaTime; }
  double GameTime() const { return _gameTime; }
  double UnscaledTime() const { return _unscaledTime; }
  void SetTimeScale(double scale) { _timeScale = scale < 0 ? 0 : scale; }
  /// Seconds of the device's clock since the application started.
  double RealtimeSinceStartup() const { return _wallTime - _wallStart; }
  double WallTime() const { return _wallTime; }
  std::int64_t FrameCount() const { return _frameCount; }

  void Start(double wallTime);
  /// Advances the clocks by one frame that took `realSeconds`.
  void Advance(double realSeconds, double wallTime);

 private:
  double _deltaTime = 0, _unscaledDeltaTime = 0, _smoothDeltaTime = 1.0 / 60;
  double _gameTime = 0, _unscaledTime = 0, _timeScale = 1;
  double _wallTime = 0, _wallStart = 0;
  std::int64_t _frameCount = 0;
};

}  // namespace Engine
