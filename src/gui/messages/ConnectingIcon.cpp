/*
 * Drives the connecting animation from the time since Show(true). Show stores the start time and
 * clears the icons; EveryFrame then works out each alpha from the elapsed time alone, so a skipped
 * frame causes no drift. Without a start time EveryFrame does nothing.
 */
#include "gui/messages/ConnectingIcon.h"

#include <cmath>

#include "engine/assets/TypeBuilder.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Zelmora::Gui::Controllers::Elements {

namespace {
double GameTime() { return Engine::Application::Current().GetTime().GameTime(); }
}  // namespace

void ConnectingIcon::Describe(Engine::TypeBuilder<ConnectingIcon>& type) {
  type.Field("_radioIcon", &ConnectingIcon::_radioIcon)
      .Field("_waveIcons", &ConnectingIcon::_waveIcons)
      .Field("_radioDelay", &ConnectingIcon::_radioDelay)
      .Field("_radioFadeInTime", &ConnectingIcon::_radioFadeInTime)
      .Field("_waveFadeTime", &ConnectingIcon::_waveFadeTime)
      .Field("_waveStayTime", &ConnectingIcon::_waveStayTime)
      .Field("_waveFullPeriod", &ConnectingIcon::_waveFullPeriod)
      .Field("_waveDelays", &ConnectingIcon::_waveDelays);
}

void ConnectingIcon::Show(bool show) {
  if (show) {
    // A repeated Show(true) leaves the running animation alone instead of restarting it.
    if (Owner().ActiveInHierarchy()) return;
    Owner().SetActive(true);
    _startTime = GameTime();
    // EveryFrame sets no alpha before an icon's delay is over, so values from the last run would
    // stay visible.
    if (_radioIcon) _radioIcon->SetAlpha(0);
    for (auto& wave : _waveIcons)
      if (wave) wave->SetAlpha(0);
  } else if (Owner().ActiveInHierarchy()) {
    Owner().SetActive(false);
    _startTime.reset();
  }
}

void ConnectingIcon::EveryFrame() {
  if (!_startTime) return;
  const float t = static_cast<float>(GameTime() - *_startTime);
  const float ready = _radioDelay + _radioFadeInTime;
  if (t < ready) {
    // A fade of no time is done at once.
    if (t >= _radioDelay && _radioIcon)
      _radioIcon->SetAlpha(_radioFadeInTime > 0 ? (t - _radioDelay) / _radioFadeInTime : 1.0f);
    return;
  }
  if (_radioIcon) _radioIcon->SetAlpha(1);
  const float fade = _waveFadeTime, stay = _waveStayTime, period = _waveFullPeriod;
  for (std::size_t i = 0; i < _waveIcons.size(); ++i) {
    const float delay = i < _waveDelays.size() ? _waveDelays[i] : 0;
    float a = t - ready - delay;
    if (a <= 0 || !_waveIcons[i]) continue;
    // Wraps the time into one period. With the default times and no wave delay, t = 1.8 gives a =
    // 1.3, wrapped to 0.1, so alpha is 0.5. A period of 0 or less plays the wave once.
    if (period > 0) a -= period * std::trunc(a / period);
    float alpha;
    // With a fade of 0, neither branch that divides by it can be reached.
    if (a < fade)
      alpha = a / fade;
    else if (a < fade + stay)
      alpha = 1;
    else if (a < 2 * fade + stay)
      alpha = (2 * fade + stay - a) / fade;
    else
      alpha = 0;
    _waveIcons[i]->SetAlpha(alpha);
  }
}

}  // namespace Zelmora::Gui::Controllers::Elements
