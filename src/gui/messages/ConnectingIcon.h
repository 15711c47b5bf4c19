#pragma once
// The connecting banner's radio mast: it fades in after a delay, then its waves blink one after another, each with
// its own delay, in a repeating period. The animation starts over each time the icon is shown.
#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace Engine {
class CanvasGroup;
template <class T>
class TypeBuilder;
}  // namespace Engine

namespace Zelmora::Gui::Controllers::Elements {

class ConnectingIcon final : public Engine::Behaviour {
 public:
  static void Describe(Engine::TypeBuilder<ConnectingIcon>& type);

  void Show(bool show);
  void EveryFrame() override;

 private:
  Engine::Ref<Engine::CanvasGroup> _radioIcon;
  std::vector<Engine::Ref<Engine::CanvasGroup>> _waveIcons;
  float _radioDelay = 0.2f;
  float _radioFadeInTime = 0.3f;
  float _waveFadeTime = 0.2f;
  float _waveStayTime = 0.3f;
  float _waveFullPeriod = 1.2f;
  std::vector<float> _waveDelays;
  std::optional<double> _startTime;
};

}  // namespace Zelmora::Gui::Controllers::Elements
