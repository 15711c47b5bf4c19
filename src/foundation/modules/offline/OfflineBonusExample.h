#pragma once
// Shows the offline bonus in use: at start and at every return from pause it asks for the bonus of 10000 seconds of
// absence at 3.275 per second, and logs what it is paid.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/reactive/Disposable.h"
#include "foundation/modules/offline/COfflineBonusX.h"

namespace Kestrine::Common::Modules::OfflineBonus {

class OfflineBonusExample final : public Engine::Behaviour {
 public:
  /// Waits for the calculator's contract, however long it takes.
  void WhenEnabled() override;
  void WhenDisabled() override { _disposables.Clear(); }
  void WhenStarted() override { GenerateBonus(); }
  void WhenApplicationPaused(bool paused) override {
    if (!paused) GenerateBonus();
  }

 private:
  void GenerateBonus();
  static void OnGeneratedBonus(float bonus);

  std::shared_ptr<COfflineBonusX> _offlineBonus;
  Engine::CompositeDisposable _disposables;
};

}  // namespace Kestrine::Common::Modules::OfflineBonus
