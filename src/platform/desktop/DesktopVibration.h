#pragma once
// The desktop's vibration: a game controller's rumble, when one is plugged in.
#include "engine/services/Vibration.h"

namespace Engine {

class DesktopVibration final : public Vibration {
 public:
  void Vibrate(int milliseconds, float amplitude) override;
};

}  // namespace Engine
