#pragma once
#include "engine/reactive/ReactiveProperty.h"
#include "foundation/core/MBWithLog.h"

namespace Zelmora::Tarnwick::AppCore {

/// Takes the game scene from its managers to the first lobby.
class AppCore final : public Brannock::Utilities::MBWithLog {
 public:
  /// Turns true once, when managers and systems are ready and the level behind the lobby (if any) is placed.
  static Engine::ReactiveProperty<bool>& AppInitialized();

  void WhenCreated() override;
  void WhenStarted() override;

 private:
  Engine::Task<> StartUp();
  void SetAppParameters();
};

}  // namespace Zelmora::Tarnwick::AppCore
