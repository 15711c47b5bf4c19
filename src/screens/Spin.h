#pragma once
#include "engine/assets/TypeBuilder.h"
#include "engine/core/Behaviour.h"

namespace Zelmora::Tarnwick::Gui {

/// Turns its object about the screen's axis, on unscaled time, while it is enabled.
class Spin final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<Spin>& type) { type.Field("degreesPerSecond", &Spin::degreesPerSecond); }

  void EveryFrame() override;

  float degreesPerSecond = 20;

 private:
  float _angle = 0;
};

}  // namespace Zelmora::Tarnwick::Gui
