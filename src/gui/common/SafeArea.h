#pragma once
// Fits a panel's anchors to the device's safe area once, at the end of its first frame.
#include "engine/async/Task.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace Engine {
class RectTransform;
}

namespace Kestrine::Common::Modules::UI {

class SafeArea final : public Engine::Behaviour {
 public:
  void WhenCreated() override;
  void WhenStarted() override;

 private:
  Engine::Task<> ApplyAtEndOfFrame();

  Engine::Ref<Engine::RectTransform> panel;
  Engine::Rect safeAreaRect;
};

}  // namespace Kestrine::Common::Modules::UI
