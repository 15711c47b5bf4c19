#pragma once
// The offline bonus calculator's contract. Raise GenerateBonus with the moment of the last play, in uptime seconds
// (GetCurrentTime), and the rate per second; the callback receives the bonus, 0 included.
//
//   bonus->GenerateBonus.Execute({lastPlayTime, 3.275f, [](float amount) { /* pay it */ }});
#include <functional>

#include "engine/reactive/Subject.h"
#include "foundation/contracts/Contract.h"

namespace Kestrine::Common::Modules::OfflineBonus {

class COfflineBonusX final : public Contract<COfflineBonusX> {
 public:
  struct Request {
    float lastPlayTime;
    float rate;
    std::function<void(float)> callback;
  };
  struct RequestDouble {
    float lastPlayTime;
    double rate;
    std::function<void(double)> callback;
  };

  Engine::ReactiveCommand<Request> GenerateBonus;
  Engine::ReactiveCommand<RequestDouble> GenerateBonusDouble;

  /// The device's uptime in whole seconds (halves to even). It counts across sleep and restarts from zero when the
  /// device reboots.
  static float GetCurrentTime();
};

}  // namespace Kestrine::Common::Modules::OfflineBonus
