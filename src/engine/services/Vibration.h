#pragma once

namespace Engine {

/// The phone's vibrator. A device without one does nothing.
class Vibration {
 public:
  virtual ~Vibration() = default;
  /// `amplitude` 0..1.
  virtual void Vibrate(int milliseconds, float amplitude) = 0;
};

}  // namespace Engine
